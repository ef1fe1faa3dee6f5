// Sprite-sheet frames, the frame-then-file fallback, and missing or damaged sheets.
#include "RenderTestSupport.h"

#include <cstring>
#include <vector>

using engine::AssetWarnings;
using engine::Color4B;
using engine::SpriteFrameCache;
using testsupport::AssetDir;
using testsupport::Screen;

namespace {

const char* kAtlas = R"({"frames": {
  "left.png": {"frame": {"x":0,"y":0,"w":4,"h":4}, "rotated": false, "trimmed": false,
               "spriteSourceSize": {"x":0,"y":0,"w":4,"h":4}, "sourceSize": {"w":4,"h":4}},
  "right.png": {"frame": {"x":4,"y":0,"w":4,"h":4}, "rotated": false, "trimmed": true,
               "spriteSourceSize": {"x":1,"y":2,"w":4,"h":4}, "sourceSize": {"w":6,"h":8}},
  "outside.png": {"frame": {"x":6,"y":0,"w":40,"h":4}},
  "broken.png": "not an object"
 }, "meta": {"image": "pair.png", "size": {"w":8,"h":4}, "scale": "2"}})";

struct FrameCacheTest : ::testing::Test {
    AssetDir dir;
    Screen screen{{8, 8}, 1};
    void SetUp() override {
        AssetWarnings::reset();
        dir.png("pair.png", 8, 4, [](int x, int) {
            return x < 4 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255};
        });
        dir.write("pair.json", kAtlas);
    }
};

}  // namespace

TEST_F(FrameCacheTest, SheetLoadsUnderTheNameAsked) {
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("pair.plist"));
    auto* left = cache.getSpriteFrame("left.png");
    auto* right = cache.getSpriteFrame("right.png");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->getTexture(), right->getTexture()) << "one sheet texture";
    EXPECT_EQ(right->getRect(), engine::Rect(4, 0, 4, 4));
    EXPECT_EQ(right->getOffset(), engine::Vec2(1, 2));
    EXPECT_EQ(right->getOriginalSize(), engine::Size(3, 4)) << "untrimmed size in points at 2x";
    EXPECT_EQ(cache.getSpriteFrame("outside.png"), nullptr) << "cell outside the texture is dropped";
    EXPECT_EQ(cache.getSpriteFrame("broken.png"), nullptr);
}

TEST_F(FrameCacheTest, FrameThenFileThenNothing) {
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("pair.plist"));
    dir.solidPng("left.png", 2, 2, {0, 255, 0, 255});  // a file with a frame's name: the frame wins
    dir.solidPng("loose.png", 6, 2, {0, 255, 0, 255});
    EXPECT_EQ(cache.frameOrImage("left.png"), cache.getSpriteFrame("left.png"));
    auto* loose = cache.frameOrImage("loose.png");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->getOriginalSize(), engine::Size(3, 1));
    EXPECT_EQ(cache.frameOrImage("loose.png"), loose) << "cached";

    int before = AssetWarnings::count();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(cache.frameOrImage("nowhere.png"), nullptr);
    EXPECT_EQ(AssetWarnings::count(), before + 1) << "one warning per name";
}

TEST_F(FrameCacheTest, AMissingPictureIsLookedUpOnceUntilTheSearchPathsChange) {
    auto& cache = SpriteFrameCache::instance();
    EXPECT_EQ(cache.frameOrImage("late.png"), nullptr);
    // Drawn after the failed lookup: the cache answers from memory and does not look again.
    dir.solidPng("late.png", 2, 2, {0, 255, 0, 255});
    EXPECT_EQ(cache.frameOrImage("late.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::instance().addImage("late.png"), nullptr);
    // New search paths (the same directory again) mean a new look.
    engine::FileUtils::instance().setSearchPaths({dir.path.string()});
    EXPECT_NE(cache.frameOrImage("late.png"), nullptr);
}

TEST_F(FrameCacheTest, SheetsDecodedSideBySideAreAddedInTheirOrder) {
    // Four sheets that all name a frame "shared.png", and one missing sheet between them.
    std::vector<std::string> names;
    for (int k = 0; k < 4; ++k) {
        const std::string n = "sheet" + std::to_string(k);
        dir.solidPng(n + ".png", 4, 4, {(uint8_t)(60 * k), 0, 0, 255});
        dir.write(n + ".json", R"({"frames": {"shared.png": {"frame": {"x":0,"y":0,"w":4,"h":4}},
            ")" + n + R"(.png": {"frame": {"x":0,"y":0,"w":2,"h":2}}}})");
        names.push_back(n + ".plist");
        if (k == 1) names.push_back("absent.plist");
    }
    auto& cache = SpriteFrameCache::instance();
    const int before = AssetWarnings::count();
    EXPECT_EQ(cache.addSpriteFramesWithFiles(names, 3), 4);
    EXPECT_EQ(AssetWarnings::count(), before + 1) << "the missing sheet, once";
    for (int k = 0; k < 4; ++k)
        ASSERT_NE(cache.getSpriteFrame("sheet" + std::to_string(k) + ".png"), nullptr);
    EXPECT_EQ(cache.getSpriteFrame("shared.png")->getTexture(),
              cache.getSpriteFrame("sheet3.png")->getTexture())
        << "the last sheet given wins, however the decoding went";
}

TEST_F(FrameCacheTest, UnusableSheetsAreRefused) {
    auto& cache = SpriteFrameCache::instance();
    struct Case {
        const char* name;
        const char* json;  // null: no atlas file
    } cases[] = {
        {"absent.plist", nullptr},
        {"garbage.plist", "{ this is not json"},
        {"noframes.plist", R"({"meta": {}})"},
        {"noimage.plist",
         R"({"frames": {"a.png": {"frame": {"x":0,"y":0,"w":1,"h":1}}}, "meta": {"image": "gone.png"}})"},
        // Said to be stored at half size, but the 8 x 4 picture is neither half of 10 x 10 nor all of it.
        {"wrongsize.plist", R"({"frames": {"a.png": {"frame": {"x":0,"y":0,"w":1,"h":1}}},
                               "meta": {"image": "pair.png", "size": {"w":10,"h":10}, "halfSize": true}})"},
    };
    for (const Case& c : cases) {
        if (c.json) dir.write(std::string(c.name).substr(0, std::string(c.name).find('.')) + ".json", c.json);
        EXPECT_FALSE(cache.addSpriteFramesWithFile(c.name)) << c.name;
    }
    EXPECT_EQ(cache.getSpriteFrame("a.png"), nullptr);
}

TEST_F(FrameCacheTest, DamagedImageIsNoPicture) {
    dir.write("bad.png", "PNG? no");
    EXPECT_EQ(engine::TextureCache::instance().addImage("bad.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::instance().frameOrImage("bad.png"), nullptr);
}

// A cell is opaque only when every pixel of it is; a sheet's opaque cells are found when it loads.
TEST_F(FrameCacheTest, OpaqueCellsAreFoundWhenTheSheetLoads) {
    const char* atlas = R"({"frames": {
      "solid.png": {"frame": {"x":0,"y":0,"w":4,"h":4}},
      "holed.png": {"frame": {"x":4,"y":0,"w":4,"h":4}},
      "solidpart.png": {"frame": {"x":4,"y":1,"w":4,"h":3}}
     }, "meta": {"image": "holed.png"}})";
    // One see-through pixel at (6, 0): the right cell is not opaque, its lower three rows are.
    dir.png("holed.png", 8, 4, [](int x, int y) {
        return Color4B{10, 20, 30, (uint8_t)(x == 6 && y == 0 ? 254 : 255)};
    });
    dir.write("holed.json", atlas);
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("holed.plist"));
    const struct {
        const char* frame;
        bool opaque;
    } cases[] = {{"solid.png", true}, {"holed.png", false}, {"solidpart.png", true}};
    for (const auto& c : cases) {
        engine::SpriteFrame* f = cache.getSpriteFrame(c.frame);
        ASSERT_NE(f, nullptr) << c.frame;
        EXPECT_EQ(f->isOpaque(), c.opaque) << c.frame;
    }
    dir.png("clear.png", 2, 2, [](int x, int) { return Color4B{1, 2, 3, (uint8_t)(x ? 255 : 0)}; });
    dir.solidPng("full.png", 2, 2, {1, 2, 3, 255});
    EXPECT_TRUE(cache.frameOrImage("full.png")->isOpaque()) << "a whole picture";
    EXPECT_FALSE(cache.frameOrImage("clear.png")->isOpaque());
}

namespace {

// An atlas over a 12 x 8 picture; `half` says its picture is stored at 6 x 4.
std::string atlasOf(const std::string& prefix, const std::string& image, bool half) {
    auto frame = [&](const char* name, int x, int y, int w, int h) {
        return "\"" + prefix + name + "\": {\"frame\": {\"x\":" + std::to_string(x) +
               ",\"y\":" + std::to_string(y) + ",\"w\":" + std::to_string(w) + ",\"h\":" + std::to_string(h) +
               "}}";
    };
    return "{\"frames\": {" + frame("all", 0, 0, 12, 8) + "," + frame("solid", 4, 2, 4, 4) + "," +
           frame("odd", 3, 1, 5, 5) + "," + frame("oddsolid", 5, 3, 3, 3) + "," +
           frame("oddedge", 5, 3, 3, 4) + "}, \"meta\": {\"image\": \"" + image +
           "\", \"size\": {\"w\":12,\"h\":8}" + (half ? ", \"halfSize\": true" : "") + "}}";
}

// Every stored pixel differs; the middle 2 x 2 (4 x 4 doubled, at 4..7, 2..5) is opaque, the rest
// is see-through in steps.
Color4B halfPixel(int x, int y) {
    const bool middle = (x == 2 || x == 3) && (y == 1 || y == 2);
    return Color4B{(uint8_t)(40 * x + 3), (uint8_t)(60 * y + 7), (uint8_t)(x * y * 11 + 1),
                   (uint8_t)(middle ? 255 : 40 * (x + y))};
}

// The texture's pixels, row by row.
std::vector<uint32_t> pixelsOf(engine::Texture* tex) {
    std::vector<uint32_t> out;
    void* pixels = nullptr;
    int pitch = 0;
    if (!tex || SDL_LockTexture(tex->getHandle(), nullptr, &pixels, &pitch) != 0) return out;
    for (int y = 0; y < tex->getPixelsHigh(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) + y * pitch);
        out.insert(out.end(), row, row + tex->getPixelsWide());
    }
    SDL_UnlockTexture(tex->getHandle());
    return out;
}

}  // namespace

// A sheet stored at half size loads as the doubled picture would: the same texture bytes, the same
// frames and the same opaque cells, also for cells on odd pixels.
TEST_F(FrameCacheTest, HalfSizeSheetsShowTheSamePixelsAsTheirDoubledPicture) {
    dir.png("whole.png", 12, 8, [](int x, int y) { return halfPixel(x / 2, y / 2); });
    dir.png("half.png", 6, 4, halfPixel);
    dir.write("whole.json", atlasOf("w_", "whole.png", false));
    dir.write("half.json", atlasOf("h_", "half.png", true));
    auto& cache = SpriteFrameCache::instance();
    ASSERT_EQ(cache.addSpriteFramesWithFiles({"whole.plist", "half.plist"}, 2), 2);
    engine::Texture* whole = cache.getSpriteFrame("w_all")->getTexture();
    engine::Texture* half = cache.getSpriteFrame("h_all")->getTexture();
    ASSERT_EQ(half->getPixelsWide(), 12);
    ASSERT_EQ(half->getPixelsHigh(), 8);
    EXPECT_EQ(half->getContentSize(), whole->getContentSize());
    const std::vector<uint32_t> a = pixelsOf(whole), b = pixelsOf(half);
    ASSERT_EQ(a.size(), 96u);
    EXPECT_TRUE(a == b) << "every pixel as in the doubled picture";
    const struct {
        const char* frame;
        bool opaque;
    } cases[] = {{"all", false}, {"solid", true}, {"odd", false}, {"oddsolid", true}, {"oddedge", false}};
    for (const auto& c : cases) {
        engine::SpriteFrame* w = cache.getSpriteFrame(std::string("w_") + c.frame);
        engine::SpriteFrame* h = cache.getSpriteFrame(std::string("h_") + c.frame);
        ASSERT_TRUE(w && h) << c.frame;
        EXPECT_EQ(h->getRect(), w->getRect()) << c.frame;
        EXPECT_EQ(w->isOpaque(), c.opaque) << c.frame;
        EXPECT_EQ(h->isOpaque(), c.opaque) << c.frame;
    }
    // Drawn, too: the screen shows the same.
    const engine::Rect all(0, 0, 12, 8);
    const engine::Quad where{{0, 0}, {12, 0}, {0, 8}, {12, 8}};
    screen.r->drawTexture(half, all, where, {255, 255, 255, 255}, engine::BlendMode::Normal);
    SDL_Surface* first = screen.r->readScreen();
    screen.r->beginFrame({0, 0, 0, 255});
    screen.r->drawTexture(whole, all, where, {255, 255, 255, 255}, engine::BlendMode::Normal);
    SDL_Surface* second = screen.r->readScreen();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(0, std::memcmp(first->pixels, second->pixels, size_t(first->pitch) * first->h));
    SDL_FreeSurface(first);
    SDL_FreeSurface(second);
}

// Sheets put off are added when asked, or at once when a frame of theirs is wanted first; a name
// no such sheet has loads nothing early.
TEST_F(FrameCacheTest, SheetsPutOffAreAddedLaterOrWhenOneOfTheirFramesIsWanted) {
    auto& cache = SpriteFrameCache::instance();
    cache.addSpriteFramesLater({"pair.plist"});
    EXPECT_TRUE(cache.hasPendingSheets());
    EXPECT_EQ(cache.getSpriteFrame("elsewhere.png"), nullptr);
    EXPECT_TRUE(cache.hasPendingSheets()) << "not a frame of the sheet put off";
    engine::SpriteFrame* left = cache.frameOrImage("left.png");
    ASSERT_NE(left, nullptr) << "wanted before its sheet was added: added now";
    EXPECT_FALSE(cache.hasPendingSheets());
    EXPECT_NE(cache.getSpriteFrame("right.png"), nullptr);
    EXPECT_EQ(cache.addPendingSheets(), 0);

    dir.solidPng("late.png", 4, 4, {9, 9, 9, 255});
    dir.write("late.json", R"({"frames": {"late_a.png": {"frame": {"x":0,"y":0,"w":4,"h":4}}}})");
    const int warnings = AssetWarnings::count();
    cache.addSpriteFramesLater({"late.plist", "gone.plist"});
    EXPECT_EQ(cache.addPendingSheets(), 1);
    EXPECT_NE(cache.getSpriteFrame("late_a.png"), nullptr);
    EXPECT_EQ(AssetWarnings::count(), warnings + 1) << "the missing sheet, once";

    // Emptied while a sheet is still put off (the game closing before its first frame).
    cache.addSpriteFramesLater({"late.plist"});
    cache.removeAll();
    EXPECT_FALSE(cache.hasPendingSheets());
    EXPECT_EQ(cache.getSpriteFrame("late_a.png"), nullptr);
}
