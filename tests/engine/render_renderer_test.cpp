// The SDL drawing target: point-to-pixel mapping, flips, render targets and screenshots.
#include "RenderTestSupport.h"

#include "engine/backend/sdl/RotatedBlit.h"
#include "engine/render/Letterbox.h"

#include <cmath>
#include <cstring>
#include <vector>

using engine::Color4B;
using engine::Quad;
using engine::Rect;
using engine::Vec2;
using testsupport::AssetDir;
using testsupport::Screen;

namespace {

// Corners in the order Quad keeps them: bottom-left, bottom-right, top-left, top-right, with y up.
// The tests mirror a picture by exchanging corners of this result, so the order matters beyond
// this helper.
Quad box(float x, float y, float w, float h) {
    return {{x, y}, {x + w, y}, {x, y + h}, {x + w, y + h}};
}

const Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

}  // namespace

TEST(RenderTarget, FillLandsAtPointsOnBothScales) {
    for (float scale : {1.0f, 2.0f}) {
        Screen s({40, 30}, scale);
        // The box covers 10..20 across and 5..15 up on a screen 30 points high. Drawn with y the
        // wrong way round it would cover 15..25, and both the probe at y 10 and the one at y 16
        // would fail.
        s.r->fillQuad(box(10, 5, 10, 10), kRed, engine::BlendMode::Normal);
        EXPECT_COLOR(s.at(15, 10), kRed) << "scale " << scale;
        EXPECT_COLOR(s.at(9, 10), kBlack) << "left of the box at scale " << scale;
        EXPECT_COLOR(s.at(15, 16), kBlack) << "above the box (y is up) at scale " << scale;
        SDL_Surface* shot = s.r->readScreen();
        ASSERT_NE(shot, nullptr);
        // A screen copy is in pixels, so its size follows the scale: 40 × 30 points give 80 × 60
        // at 2x.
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
    // The source rectangle is in texels, not points: all 4 × 4 pixels of a picture that is 2 × 2
    // points large. Stretched to 8 points at 1x, each texel covers 2 × 2 screen pixels, so the
    // blue row fills y 6..8.
    Rect src(0, 0, 4, 4);
    Quad plain = box(0, 0, 8, 8);
    s.r->drawTexture(t, src, plain, {255, 255, 255, 255}, engine::BlendMode::Normal);
    Quad flipped = box(10, 0, 8, 8);
    // The first two swaps mirror the quad left to right, the next two top to bottom. Together they
    // turn the picture half round: red ends up on the right and the blue row at the bottom.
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
    // While the target is pushed, drawing and getTargetSize refer to it: 20 pixels at 2x are 10
    // points. It has to be popped before the texture is drawn, so that the draw goes to the screen
    // and not into the texture being read.
    ASSERT_TRUE(s.r->pushTarget(tex.get()));
    EXPECT_EQ(s.r->getTargetSize(), engine::Size(10, 10));
    s.r->fillQuad(box(0, 0, 10, 3), kRed, engine::BlendMode::Normal);  // bottom strip
    s.r->popTarget();
    // Drawn with swapped top and bottom the strip is at the bottom again.
    Quad q = box(0, 0, 10, 10);
    std::swap(q.tl, q.bl);
    std::swap(q.tr, q.br);
    s.r->drawTexture(tex.get(), Rect(0, 0, 20, 20), q, {255, 255, 255, 255}, engine::BlendMode::Normal);
    // Without the swap the 3-point strip would appear at y 7..10, and these two probes would trade
    // colours.
    EXPECT_COLOR(s.at(5, 1), kRed);
    EXPECT_COLOR(s.at(5, 8), kBlack);
}

TEST(RenderTarget, ScreenshotWritesAReadablePng) {
    AssetDir dir;
    Screen s({16, 8}, 2);
    s.r->fillQuad(box(0, 0, 8, 8), kBlue, engine::BlendMode::Normal);
    // The file is loaded back with the image library rather than just checked for existence, so
    // its format and its size in pixels, 16 × 8 points at 2x, are both proved.
    ASSERT_TRUE(s.r->saveScreenshot(dir.file("shot.png")));
    SDL_Surface* img = IMG_Load(dir.file("shot.png").c_str());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 32);
    EXPECT_EQ(img->h, 16);
    SDL_FreeSurface(img);
    // A folder that does not exist is reported by the return value and is not created.
    EXPECT_FALSE(s.r->saveScreenshot(dir.file("no/such/dir/shot.png")));
}

TEST(RenderTarget, TexturesOutliveTheirRenderer) {
    AssetDir dir;
    dir.solidPng("a.png", 2, 2, kRed);
    // Declared outside the inner block so that this reference lives on after the Screen and its
    // renderer are gone. SDL frees a renderer's textures together with it, so a handle left in
    // place would point at freed memory and be destroyed a second time when this reference ends.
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
        // The scale is the smaller of the two ratios, and the space left over is split evenly. For
        // 800 × 960 the ratios are 2.5 and 2, so the scale is 2 and each side bar is (800 - 640) /
        // 2 = 80 wide. For 640 × 1200 the bars are (1200 - 960) / 2 = 120 high.
        auto lb = engine::Letterbox::fit({320, 480}, c.outW, c.outH);
        EXPECT_FLOAT_EQ(lb.unitsPerPoint, c.upp);
        EXPECT_FLOAT_EQ(lb.offsetX, c.offX);
        EXPECT_FLOAT_EQ(lb.offsetY, c.offY);
        // The position is 20 points right of and 30 points below the top-left corner of the shown
        // area, bars excluded. With y up that makes (20, 480 - 30), and converting back must
        // return the same window position.
        Vec2 p = lb.toPoint(c.offX + 20 * c.upp, c.offY + 30 * c.upp);
        EXPECT_FLOAT_EQ(p.x, 20);
        EXPECT_FLOAT_EQ(p.y, 450) << "30 points below the top";
        Vec2 back = lb.toOutput(p);
        EXPECT_FLOAT_EQ(back.x, c.offX + 20 * c.upp);
        EXPECT_FLOAT_EQ(back.y, c.offY + 30 * c.upp);
    }
    auto lb = engine::Letterbox::fit({320, 480}, 640, 960);
    // A movement has no origin, so neither the bars nor the screen height enter into it: it is
    // divided by the scale of 2, and y changes sign.
    EXPECT_EQ(lb.deltaToPoints(10, 20), Vec2(5, -10)) << "window y grows down, points grow up";
    // A window without area would give a scale of 0, which cannot be divided by when converting to
    // points. The fit falls back to 1 instead.
    auto degenerate = engine::Letterbox::fit({320, 480}, 0, 0);
    EXPECT_FLOAT_EQ(degenerate.unitsPerPoint, 1);
}

namespace {

// A 24 × 40 picture with hard edges, soft edges and see-through stripes.
engine::Color4B patternPixel(int x, int y) {
    // The order of the tests decides where rules overlap: the two left columns and the rows from
    // 37 down are clear, column 2 is a soft edge, then rows 3, 10, 17, 24 and 31 are see-through
    // stripes. Row 38 would match the stripe rule as well but is already clear.
    const uint8_t a = x < 2 || y > 36 ? 0 : x == 2 ? 96 : y % 7 == 3 ? 150 : 255;
    return {(uint8_t)(x * 10), (uint8_t)(y * 6), (uint8_t)((x + y) * 3 % 256), a};
}

// The screen's pixels as 0xAARRGGBB.
std::vector<uint32_t> pixelsOf(SDL_Surface* s) {
    // Converting first gives one layout to compare, whatever format the surface came in, and
    // copying row by row drops the padding that the pitch may include. Pixel (x, y) is then at y *
    // width + x. The caller still owns the surface passed in.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    std::vector<uint32_t> out(c->w * c->h);
    for (int y = 0; y < c->h; ++y) std::memcpy(&out[y * c->w], (uint8_t*)c->pixels + y * c->pitch, c->w * 4);
    SDL_FreeSurface(c);
    return out;
}

}  // namespace

// Headless, rotated draws skip SDL's triangle path: our rasteriser draws the pixels SDL draws, at
// once or stored first and blended after (as turned pictures are kept), and a draw through the
// screen, whose turn is taken to a whole degree and its centre to a whole pixel, covers about the
// same pixels.
TEST(RenderTarget, RotatedDrawsMatchSdlTriangles) {
    constexpr int kW = 120, kH = 100;
    SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 24, 40, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < pic->h; ++y)
        for (int x = 0; x < pic->w; ++x) {
            const engine::Color4B c = patternPixel(x, y);
            ((uint32_t*)((uint8_t*)pic->pixels + y * pic->pitch))[x] =
                SDL_MapRGBA(pic->format, c.r, c.g, c.b, c.a);
        }
    const struct {
        // The cases vary one concern after another: small and large scale, mirroring, tint with
        // alpha, and grounds that are themselves see-through, so that the alpha written is tested
        // too. The last two put the joint near a corner of the screen, where the picture is
        // clipped.
        float angle, scale;
        bool mirrored;
        Color4B tint, ground;
        SDL_FPoint joint;  // pixels, y down
    } cases[] = {
        {3, 0.86f, false, {255, 255, 255, 255}, {0, 0, 0, 255}, {60.3f, 50.7f}},
        {-20, 1.72f, true, {255, 255, 255, 255}, {30, 90, 160, 255}, {60.3f, 50.7f}},
        {30, 1.72f, false, {255, 200, 120, 180}, {30, 90, 160, 255}, {60.3f, 50.7f}},
        {-45, 1.0f, false, {255, 255, 255, 255}, {200, 40, 10, 90}, {60.3f, 50.7f}},
        {170, 0.5f, true, {90, 255, 255, 255}, {0, 0, 0, 0}, {60.3f, 50.7f}},
        {0.4f, 2.5f, false, {255, 255, 255, 128}, {255, 255, 255, 255}, {60.3f, 50.7f}},
        {-30, 1.72f, false, {255, 255, 255, 255}, {0, 0, 0, 255}, {4.5f, 90.2f}},  // cut by two edges
        {25, 1.72f, true, {255, 255, 255, 255}, {0, 0, 0, 255}, {112.8f, 3.1f}},   // and the other two
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle) + " scale " + std::to_string(c.scale));
        // Corners in pixels (y down), turned about a joint off the picture's centre.
        const float rad = c.angle * 3.14159265f / 180, cs = std::cos(rad), sn = std::sin(rad);
        // A negative width mirrors the picture: the left corners land on the right of the joint
        // while the texture coordinates stay as they are.
        const float w = 24 * c.scale * (c.mirrored ? -1 : 1), h = 40 * c.scale;
        const SDL_FPoint joint = c.joint;
        // The joint sits at 40 % of the width and 20 % of the height. At scale 1 the top-left
        // corner is (-9.6, -8) from it and the bottom-right one (14.4, 32) before the turn. With y
        // down, a positive angle turns clockwise on the screen.
        auto corner = [&](float u, float v) {
            const float x = (u - 0.4f) * w, y = (v - 0.2f) * h;
            return SDL_FPoint{joint.x + x * cs - y * sn, joint.y + x * sn + y * cs};
        };
        const SDL_FPoint tl = corner(0, 0), tr = corner(1, 0), bl = corner(0, 1), br = corner(1, 1);

        // Reference: SDL's own software renderer and triangle path.
        SDL_Surface* refSurface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* ref = SDL_CreateSoftwareRenderer(refSurface);
        SDL_SetRenderDrawColor(ref, c.ground.r, c.ground.g, c.ground.b, c.ground.a);
        SDL_RenderClear(ref);
        SDL_Texture* refTex = SDL_CreateTextureFromSurface(ref, pic);
        SDL_SetTextureBlendMode(refTex, SDL_BLENDMODE_BLEND);
        const SDL_Color col{c.tint.r, c.tint.g, c.tint.b, c.tint.a};
        SDL_Vertex v[4] = {{tl, col, {0, 0}}, {tr, col, {1, 0}}, {bl, col, {0, 1}}, {br, col, {1, 1}}};
        // Two triangles that share the diagonal from top-right to bottom-left: tl, tr, bl and tr,
        // br, bl.
        const int idx[6] = {0, 1, 2, 1, 3, 2};
        SDL_RenderGeometry(ref, refTex, v, 4, idx, 6);
        // SDL queues its draws, and the surface is read directly right after this, so the queue
        // has to be carried out first.
        SDL_RenderFlush(ref);
        const std::vector<uint32_t> want = pixelsOf(refSurface);
        SDL_DestroyTexture(refTex);
        SDL_DestroyRenderer(ref);
        SDL_FreeSurface(refSurface);

        const SDL_Rect whole{0, 0, 24, 40};
        // Packed in the same order as pixelsOf gives, so that it can serve both as the fill value
        // and as the test for a pixel that was not drawn on.
        const uint32_t ground = (uint32_t)c.ground.a << 24 | c.ground.r << 16 | c.ground.g << 8 | c.ground.b;
        auto grounded = [&] {
            SDL_Surface* g = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
            SDL_FillRect(g, nullptr, ground);
            return g;
        };
        // The first way blends the turned picture straight onto the ground. The second writes it
        // into a clear surface, with the last argument set to true, and blends that onto an equal
        // ground afterwards. Both must give what SDL gave.
        SDL_Surface* atOnce = grounded();
        engine::blitRotated(pic->pixels, pic->pitch, whole, atOnce, tl, tr, bl, br, col);
        SDL_Surface* stored = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(stored, nullptr, 0);
        engine::blitRotated(pic->pixels, pic->pitch, whole, stored, tl, tr, bl, br, col, true);
        SDL_Surface* later = grounded();
        engine::blendStored(stored, later, 0, 0);
        for (SDL_Surface* mine : {atOnce, later}) {
            const std::vector<uint32_t> got = pixelsOf(mine);
            // The same pixels, give or take rounding in the blend.
            int drawn = 0, off = 0;
            for (size_t i = 0; i < want.size(); ++i) {
                drawn += want[i] != ground;
                // Each of the four channels may be off by one. The break counts a pixel once even
                // if several of its channels differ, so the number reported is in pixels.
                for (int shift : {0, 8, 16, 24})
                    if (std::abs((int)(want[i] >> shift & 0xff) - (int)(got[i] >> shift & 0xff)) > 1) {
                        ++off;
                        break;
                    }
            }
            // Shows that the reference drew something. If the picture missed the surface, all
            // results would be bare ground and would agree.
            EXPECT_GT(drawn, 100);
            EXPECT_EQ(off, 0) << off << " of " << drawn << " pixels differ"
                              << (mine == later ? " (stored)" : "");
        }
        // A stricter check than the one against SDL: whether a picture is kept or drawn at once
        // must not show at all, or it would change slightly between frames.
        EXPECT_TRUE(pixelsOf(atOnce) == pixelsOf(later)) << "stored and blended later, the same bytes";
        SDL_FreeSurface(atOnce);
        SDL_FreeSurface(stored);
        SDL_FreeSurface(later);

        Screen s({kW, kH}, 1);
        s.r->clear(c.ground);
        engine::RefPtr<engine::Texture> tex = s.r->createTexture(pic, 1);
        // The corners were worked out with y down, and the renderer takes points with y up, so
        // they are turned over at the screen height. They are then passed in Quad's order, bottom
        // corners first.
        auto pt = [&](SDL_FPoint p) { return Vec2{p.x, kH - p.y}; };
        s.r->drawTexture(tex.get(), Rect(0, 0, 24, 40), Quad{pt(bl), pt(br), pt(tl), pt(tr)}, c.tint,
                         engine::BlendMode::Normal);
        EXPECT_EQ(s.r->getDrawStats().rotated, 1);
        SDL_Surface* shot = s.r->readScreen();
        const std::vector<uint32_t> got = pixelsOf(shot);
        SDL_FreeSurface(shot);
        // About the same pixels covered, about the same place.
        long wantN = 0, gotN = 0;
        double wantX = 0, wantY = 0, gotX = 0, gotY = 0;
        // Adds up the positions of the pixels that differ from the ground, for their count and
        // their centre. A turn rounded to a whole degree changes edge pixels, so the area may
        // differ by 15 %, but the centre by no more than one pixel on each axis.
        for (int i = 0; i < kW * kH; ++i) {
            if (want[i] != ground) ++wantN, wantX += i % kW, wantY += i / kW;
            if (got[i] != ground) ++gotN, gotX += i % kW, gotY += i / kW;
        }
        ASSERT_GT(gotN, 0);
        EXPECT_NEAR(gotN, wantN, wantN * 0.15);
        EXPECT_NEAR(gotX / gotN, wantX / wantN, 1.0);
        EXPECT_NEAR(gotY / gotN, wantY / wantN, 1.0);
    }
    SDL_FreeSurface(pic);
}

// An opaque cell drawn plainly onto the screen is copied, and the screen comes out byte for byte
// as when it is blended; tinted, see-through, scaled or off-screen draws still blend.
TEST(RenderTarget, OpaqueCellsAreCopiedWithTheSamePixels) {
    AssetDir dir;
    dir.png("o.png", 8, 8, [](int x, int y) {
        return Color4B{(uint8_t)(x * 30), (uint8_t)(y * 30), 77, 255};
    });
    const struct {
        const char* what;
        Color4B tint;
        float size;  // points; 4 is the picture's own size at 2x
        bool copied;
    } cases[] = {
        {"plain", {255, 255, 255, 255}, 4, true},
        {"faded", {255, 255, 255, 128}, 4, false},
        {"tinted", {100, 100, 100, 255}, 4, false},
        {"scaled", {255, 255, 255, 255}, 6, false},
    };
    for (const auto& c : cases) {
        SDL_Surface* shots[2] = {};
        // The same draw is done without and with the opaque flag, each on a fresh screen. The
        // picture is loaded again inside the loop because a texture does not outlive the renderer
        // it was made with.
        for (bool opaque : {false, true}) {
            Screen s({20, 20}, 2);
            engine::Texture* t = engine::TextureCache::instance().addImage("o.png");
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(t->isOpaque());
            // The fill ends at y 10 and the cell starts at y 7, so the cell lies partly on the
            // fill and partly on bare black. A copy must give the same bytes over both.
            s.r->fillQuad(box(0, 0, 20, 10), {200, 10, 10, 160},
                          engine::BlendMode::Normal);  // something beneath
            s.r->drawTexture(t, Rect(0, 0, 8, 8), box(3.5f, 7, c.size, c.size), c.tint,
                             engine::BlendMode::Normal, opaque);
            // The flag only permits a copy. With a tint, a lowered alpha or another size the
            // renderer has to blend regardless, and the counter shows which way was taken, which
            // the identical pixels cannot.
            EXPECT_EQ(s.r->getDrawStats().opaqueCopies, opaque && c.copied ? 1 : 0) << c.what;
            shots[opaque] = s.r->readScreen();
        }
        ASSERT_TRUE(shots[0] && shots[1]);
        EXPECT_EQ(std::memcmp(shots[0]->pixels, shots[1]->pixels, shots[0]->pitch * shots[0]->h), 0)
            << c.what;
        SDL_FreeSurface(shots[0]);
        SDL_FreeSurface(shots[1]);
    }
}

// Into a render texture, whose pixels start see-through, an opaque cell is still blended.
TEST(RenderTarget, OpaqueCellsBlendIntoRenderTextures) {
    AssetDir dir;
    dir.solidPng("o.png", 8, 8, kGreen);
    Screen s({20, 20}, 2);
    engine::Texture* t = engine::TextureCache::instance().addImage("o.png");
    auto target = s.r->createTargetTexture(40, 40);
    // The push is tried only when the target exists. All else is as in the case that copies, a
    // plain draw at the picture's own size with the flag set, so the pushed target alone accounts
    // for the count of 0.
    ASSERT_TRUE(target && s.r->pushTarget(target.get()));
    s.r->drawTexture(t, Rect(0, 0, 8, 8), box(0, 0, 4, 4), {255, 255, 255, 255}, engine::BlendMode::Normal,
                     true);
    s.r->popTarget();
    EXPECT_EQ(s.r->getDrawStats().opaqueCopies, 0);
}

// Scaled, mirrored, tinted and turned pictures are made once and drawn again from what was made;
// those not drawn for a while are let go, and a new texture never gets an old one's pictures.
TEST(RenderTarget, PicturesMadeToSizeAreKeptWhileDrawn) {
    AssetDir dir;
    dir.png("p.png", 8, 8, [](int x, int y) {
        return Color4B{(uint8_t)(x * 30), (uint8_t)(y * 30), 9, 255};
    });
    Screen s({40, 40}, 2);
    engine::Texture* t = engine::TextureCache::instance().addImage("p.png");
    ASSERT_NE(t, nullptr);
    const engine::PreparedPictures& kept = s.r->getPreparedPictures();
    Quad mirrored = box(20, 2, 4, 4);
    std::swap(mirrored.tl, mirrored.tr);
    std::swap(mirrored.bl, mirrored.br);
    // A square turned by 45 degrees, given bottom-left first: (10, 20), (13, 23), (7, 23), (10,
    // 26).
    const Quad turned{{10, 20}, {13, 23}, {7, 23}, {10, 26}};
    // One frame with four draws of one texture that differ in kind: enlarged from 4 to 6 points,
    // tinted, mirrored and turned. Each needs a picture of its own, so the first frame makes four
    // and later frames should make none.
    auto frame = [&] {
        s.r->beginFrame({0, 0, 0, 255});
        s.r->drawTexture(t, Rect(0, 0, 8, 8), box(2, 2, 6, 6), {255, 255, 255, 255},
                         engine::BlendMode::Normal);
        s.r->drawTexture(t, Rect(0, 0, 8, 8), box(10, 2, 4, 4), {30, 30, 30, 255}, engine::BlendMode::Normal);
        s.r->drawTexture(t, Rect(0, 0, 8, 8), mirrored, {255, 255, 255, 255}, engine::BlendMode::Normal);
        s.r->drawTexture(t, Rect(0, 0, 8, 8), turned, {255, 255, 255, 255}, engine::BlendMode::Normal);
    };
    frame();
    EXPECT_EQ(s.r->getDrawStats().prepared, 4);
    EXPECT_EQ(kept.made(), 4);
    // The mirrored copy is the picture mirrored, the tinted one darkened.
    EXPECT_COLOR(s.at(20.25f, 5.75f), (Color4B{210, 0, 9, 255}))
        << "top-left of the screen copy: the top-right texel";
    // Texel (0, 0) is (0, 0, 9). The tint of 30 scales its blue to 9 * 30 / 255, about 1.
    EXPECT_COLOR(s.at(10.25f, 5.75f), (Color4B{0, 0, 1, 255}));
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(kept.made(), 4) << "drawn again from the pictures made";
    // Frames in which nothing is drawn age the kept pictures. The loop ends as soon as all are
    // gone, and the limit of 800 makes the test fail instead of hang if they are kept for good.
    for (int i = 0; i < 800 && kept.size() > 0; ++i) s.r->beginFrame({0, 0, 0, 255});
    EXPECT_EQ(kept.size(), 0u) << "let go when not drawn";
    // The cache goes by name, so it must be emptied before the file is replaced, or addImage would
    // hand back the old texture. The old pointer is not used after this; t is set anew.
    engine::TextureCache::instance().removeAll();
    dir.solidPng("p.png", 8, 8, kBlue);
    t = engine::TextureCache::instance().addImage("p.png");
    s.r->beginFrame({0, 0, 0, 255});
    s.r->drawTexture(t, Rect(0, 0, 8, 8), box(2, 2, 6, 6), {255, 255, 255, 255}, engine::BlendMode::Normal);
    EXPECT_COLOR(s.at(5, 5), kBlue) << "a new texture's own pixels";
}

// Plain draws at a picture's own size are blitted straight onto the headless screen, and the
// screen comes out byte for byte as SDL's software renderer draws the same calls: positions cut to
// whole pixels, pictures cut by the screen's edges, fills before and after in their order.
TEST(RenderTarget, PlainDrawsMatchSdlsOwnCopies) {
    constexpr int kW = 64, kH = 72;
    const struct {
        const char* what;
        // At 1x a point is a pixel. For the second case the top edge is 72 - 20.25 - 40 = 11.75,
        // so after cutting to whole pixels the picture starts at column 10, row 11.
        float x, y;  // the picture's bottom-left corner, points (= pixels) with y up
        bool opaque;
    } cases[] = {
        {"whole pixels", 10, 12, false},
        {"between pixels", 10.75f, 20.25f, false},
        {"cut by the left and bottom edges", -5.5f, -8.75f, false},
        {"cut by the right and top edges", 50.25f, 60.5f, false},
        {"opaque, copied", 20.5f, 15.25f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* pic = SDL_CreateRGBSurfaceWithFormat(0, 24, 40, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < pic->h; ++y)
            for (int x = 0; x < pic->w; ++x) {
                const engine::Color4B p = patternPixel(x, y);
                ((uint32_t*)((uint8_t*)pic->pixels + y * pic->pitch))[x] =
                    SDL_MapRGBA(pic->format, p.r, p.g, p.b, c.opaque ? 255 : p.a);
            }
        const Color4B ground{30, 90, 160, 255}, under{200, 10, 10, 160}, over{10, 200, 10, 100};
        // The picture is drawn between two see-through fills. In the first case it overlaps both,
        // so a picture that reached the screen before the lower fill or after the upper one would
        // change the blended colours.
        const Quad underBox = box(0, 0, 40, 50), overBox = box(15, 30, 40, 8);
        // Reference: the same calls through SDL's software renderer (pixels, y down).
        auto pixelRect = [&](float x, float y, float w, float h) { return SDL_FRect{x, kH - y - h, w, h}; };
        SDL_Surface* refSurface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* ref = SDL_CreateSoftwareRenderer(refSurface);
        SDL_SetRenderDrawColor(ref, ground.r, ground.g, ground.b, ground.a);
        SDL_RenderClear(ref);
        // SDL fills replace what is beneath them unless a blend mode is set. The clear comes first
        // and ignores the mode, so the ground stays exact.
        SDL_SetRenderDrawBlendMode(ref, SDL_BLENDMODE_BLEND);
        const SDL_FRect u = pixelRect(0, 0, 40, 50), o = pixelRect(15, 30, 40, 8),
                        d = pixelRect(c.x, c.y, 24, 40);
        SDL_SetRenderDrawColor(ref, under.r, under.g, under.b, under.a);
        SDL_RenderFillRectF(ref, &u);
        SDL_Texture* refTex = SDL_CreateTextureFromSurface(ref, pic);
        SDL_SetTextureBlendMode(refTex, SDL_BLENDMODE_BLEND);
        const SDL_Rect whole{0, 0, 24, 40};
        SDL_RenderCopyF(ref, refTex, &whole, &d);
        SDL_SetRenderDrawColor(ref, over.r, over.g, over.b, over.a);
        SDL_RenderFillRectF(ref, &o);
        SDL_RenderFlush(ref);
        const std::vector<uint32_t> want = pixelsOf(refSurface);
        SDL_DestroyTexture(refTex);
        SDL_DestroyRenderer(ref);
        SDL_FreeSurface(refSurface);

        Screen s({kW, kH}, 1);
        s.r->clear(ground);
        engine::RefPtr<engine::Texture> tex = s.r->createTexture(pic, 1);
        s.r->fillQuad(underBox, under, engine::BlendMode::Normal);
        s.r->drawTexture(tex.get(), Rect(0, 0, 24, 40), box(c.x, c.y, 24, 40), {255, 255, 255, 255},
                         engine::BlendMode::Normal, c.opaque);
        s.r->fillQuad(overBox, over, engine::BlendMode::Normal);
        // Equal pixels alone would not tell which way was taken. The counters prove that the draw
        // went straight to the screen, and that it was copied instead of blended just when the
        // opaque flag was given.
        EXPECT_EQ(s.r->getDrawStats().direct, 1);
        EXPECT_EQ(s.r->getDrawStats().opaqueCopies, c.opaque ? 1 : 0);
        SDL_Surface* shot = s.r->readScreen();
        const std::vector<uint32_t> got = pixelsOf(shot);
        SDL_FreeSurface(shot);
        int differ = 0;
        // No tolerance here, unlike the rotated draws: each pixel must match SDL's result exactly.
        for (size_t i = 0; i < want.size(); ++i) differ += want[i] != got[i];
        EXPECT_EQ(differ, 0) << "of " << want.size() << " pixels";
        SDL_FreeSurface(pic);
    }
}

// A fade changes a picture's alpha every frame: a scaled picture is then drawn from the one made at
// full alpha, faded as it is blitted, and a turned one is turned at once; neither is made again at
// every step. Held at one alpha, the picture is made at that alpha and kept.
TEST(RenderTarget, FadingPicturesAreNotMadeAtEveryStep) {
    AssetDir dir;
    dir.solidPng("f.png", 8, 8, {200, 100, 40, 255});
    Screen s({40, 40}, 2);
    engine::Texture* t = engine::TextureCache::instance().addImage("f.png");
    ASSERT_NE(t, nullptr);
    const engine::PreparedPictures& kept = s.r->getPreparedPictures();
    const Quad turned{{10, 20}, {13, 23}, {7, 23}, {10, 26}};
    // Draws one enlarged and one turned picture at the given alpha. The rotated count must be 1 in
    // each frame, whether the turned picture comes from a kept one or is turned on the spot.
    auto frame = [&](uint8_t alpha) {
        s.r->beginFrame({0, 0, 0, 255});
        s.r->drawTexture(t, Rect(0, 0, 8, 8), box(2, 2, 6, 6), {255, 255, 255, alpha},
                         engine::BlendMode::Normal);
        s.r->drawTexture(t, Rect(0, 0, 8, 8), turned, {255, 255, 255, alpha}, engine::BlendMode::Normal);
        EXPECT_EQ(s.r->getDrawStats().rotated, 1);
    };
    for (int step = 0; step < 8; ++step) {
        // Runs from 240 down to 30 in steps of 30, so no two frames in a row share an alpha and
        // nothing is held long enough to be worth keeping.
        const uint8_t alpha = (uint8_t)(240 - step * 30);
        frame(alpha);
        // Over black the result is the colour times alpha: at 240 it is 200 * 240 / 255 = 188 for
        // red, 94 for green and 37 for blue. The tolerance of 2 covers rounding both when the
        // picture is made and when it is faded.
        EXPECT_TRUE(testsupport::near(s.at(5, 5),
                                      Color4B{(uint8_t)(200 * alpha / 255), (uint8_t)(100 * alpha / 255),
                                              (uint8_t)(40 * alpha / 255), 255},
                                      2))
            << "alpha " << (int)alpha;
        EXPECT_GT(s.at(10, 23).r, 0) << "the turned picture is drawn";
    }
    EXPECT_EQ(kept.made(), 1) << "only the scaled picture at full alpha";
    // By the end of three equal frames the enlarged and the turned picture have each been made at
    // alpha 90, which adds two to the one from the fade. One more frame at that alpha must then
    // make nothing.
    for (int i = 0; i < 3; ++i) frame(90);
    EXPECT_EQ(kept.made(), 3) << "held at one alpha, both are made at it";
    frame(90);
    EXPECT_EQ(kept.made(), 3);
}
