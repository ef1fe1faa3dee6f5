// The SDL drawing target: point-to-pixel mapping, flips, render targets and screenshots.
#include "RenderTestSupport.h"

#include "engine/render/Letterbox.h"

using engine::Color4B;
using engine::Quad;
using engine::Rect;
using engine::Vec2;
using testsupport::AssetDir;
using testsupport::Screen;

namespace {

Quad box(float x, float y, float w, float h) {
    return {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
}

const Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

}  // namespace

TEST(RenderTarget, FillLandsAtPointsOnBothScales) {
    for (float scale : {1.0f, 2.0f}) {
        Screen s({40, 30}, scale);
        s.r->fillQuad(box(10, 5, 10, 10), kRed, engine::BlendMode::Normal);
        EXPECT_COLOR(s.at(15, 10), kRed) << "scale " << scale;
        EXPECT_COLOR(s.at(9, 10), kBlack) << "left of the box at scale " << scale;
        EXPECT_COLOR(s.at(15, 16), kBlack) << "above the box (y is up) at scale " << scale;
        SDL_Surface* shot = s.r->readScreen();
        ASSERT_NE(shot, nullptr);
        EXPECT_EQ(shot->w, (int)(40 * scale));
        EXPECT_EQ(shot->h, (int)(30 * scale));
        SDL_FreeSurface(shot);
    }
}

TEST(RenderTarget, SwappedCornersFlipTheTexture) {
    AssetDir dir;
    Screen s({20, 20}, 1);
    // left half red, right half green, top row blue
    dir.png("lr.png", 4, 4, [](int x, int y) { return y == 0 ? kBlue : x < 2 ? kRed : kGreen; });
    engine::Texture* t = engine::TextureCache::instance().addImage("lr.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), engine::Size(2, 2)) << "art is 2x: points are pixels / 2";
    Rect src(0, 0, 4, 4);
    Quad plain = box(0, 0, 8, 8);
    s.r->drawTexture(t, src, plain, {255, 255, 255, 255}, engine::BlendMode::Normal);
    Quad flipped = box(10, 0, 8, 8);
    std::swap(flipped.tl, flipped.tr);
    std::swap(flipped.bl, flipped.br);
    std::swap(flipped.tl, flipped.bl);
    std::swap(flipped.tr, flipped.br);
    s.r->drawTexture(t, src, flipped, {255, 255, 255, 255}, engine::BlendMode::Normal);
    EXPECT_COLOR(s.at(1, 1), kRed);
    EXPECT_COLOR(s.at(7, 1), kGreen);
    EXPECT_COLOR(s.at(4, 7.5f), kBlue) << "top row on top";
    EXPECT_COLOR(s.at(11, 3), kGreen) << "flipped in x";
    EXPECT_COLOR(s.at(17, 3), kRed) << "flipped in x";
    EXPECT_COLOR(s.at(14, 0.5f), kBlue) << "flipped in y: top row at the bottom";
}

TEST(RenderTarget, RotatedQuadUsesGeometry) {
    AssetDir dir;
    Screen s({20, 20}, 1);
    dir.solidPng("g.png", 8, 8, kGreen);
    engine::Texture* t = engine::TextureCache::instance().addImage("g.png");
    ASSERT_NE(t, nullptr);
    // a diamond around (10, 10)
    Quad q{{10, 4}, {16, 10}, {4, 10}, {10, 16}};
    s.r->drawTexture(t, Rect(0, 0, 8, 8), q, {255, 255, 255, 255}, engine::BlendMode::Normal);
    EXPECT_COLOR(s.at(10, 10), kGreen);
    EXPECT_COLOR(s.at(5, 5), kBlack) << "corner of the unrotated square stays empty";
}

TEST(RenderTarget, TargetTexturesAreStoredBottomUp) {
    Screen s({20, 20}, 2);
    auto tex = s.r->createTargetTexture(20, 20);  // 10 × 10 points
    ASSERT_TRUE(tex);
    ASSERT_TRUE(s.r->pushTarget(tex.get()));
    EXPECT_EQ(s.r->getTargetSize(), engine::Size(10, 10));
    s.r->fillQuad(box(0, 0, 10, 3), kRed, engine::BlendMode::Normal);  // bottom strip
    s.r->popTarget();
    // Drawn with swapped top and bottom the strip is at the bottom again.
    Quad q = box(0, 0, 10, 10);
    std::swap(q.tl, q.bl);
    std::swap(q.tr, q.br);
    s.r->drawTexture(tex.get(), Rect(0, 0, 20, 20), q, {255, 255, 255, 255}, engine::BlendMode::Normal);
    EXPECT_COLOR(s.at(5, 1), kRed);
    EXPECT_COLOR(s.at(5, 8), kBlack);
}

TEST(RenderTarget, ScreenshotWritesAReadablePng) {
    AssetDir dir;
    Screen s({16, 8}, 2);
    s.r->fillQuad(box(0, 0, 8, 8), kBlue, engine::BlendMode::Normal);
    ASSERT_TRUE(s.r->saveScreenshot(dir.file("shot.png")));
    SDL_Surface* img = IMG_Load(dir.file("shot.png").c_str());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 32);
    EXPECT_EQ(img->h, 16);
    SDL_FreeSurface(img);
    EXPECT_FALSE(s.r->saveScreenshot(dir.file("no/such/dir/shot.png")));
}

TEST(RenderTarget, TexturesOutliveTheirRenderer) {
    AssetDir dir;
    dir.solidPng("a.png", 2, 2, kRed);
    engine::RefPtr<engine::Texture> kept;
    {
        Screen s({4, 4}, 1);
        kept = engine::TextureCache::instance().addImage("a.png");
        ASSERT_TRUE(kept);
    }
    EXPECT_EQ(kept->getHandle(), nullptr) << "detached, not dangling";
}

TEST(Letterbox, FitsAndConvertsBothWays) {
    struct Case {
        float outW, outH, upp, offX, offY;
    } cases[] = {
        {640, 960, 2, 0, 0},     // exact 2x
        {320, 480, 1, 0, 0},     // 1x
        {800, 960, 2, 80, 0},    // wider: bars left and right
        {640, 1200, 2, 0, 120},  // taller: bars top and bottom
    };
    for (const Case& c : cases) {
        auto lb = engine::Letterbox::fit({320, 480}, c.outW, c.outH);
        EXPECT_FLOAT_EQ(lb.unitsPerPoint, c.upp);
        EXPECT_FLOAT_EQ(lb.offsetX, c.offX);
        EXPECT_FLOAT_EQ(lb.offsetY, c.offY);
        Vec2 p = lb.toPoint(c.offX + 20 * c.upp, c.offY + 30 * c.upp);
        EXPECT_FLOAT_EQ(p.x, 20);
        EXPECT_FLOAT_EQ(p.y, 450) << "30 points below the top";
        Vec2 back = lb.toOutput(p);
        EXPECT_FLOAT_EQ(back.x, c.offX + 20 * c.upp);
        EXPECT_FLOAT_EQ(back.y, c.offY + 30 * c.upp);
    }
    auto lb = engine::Letterbox::fit({320, 480}, 640, 960);
    EXPECT_EQ(lb.deltaToPoints(10, 20), Vec2(5, -10)) << "window y grows down, points grow up";
    auto degenerate = engine::Letterbox::fit({320, 480}, 0, 0);
    EXPECT_FLOAT_EQ(degenerate.unitsPerPoint, 1);
}
