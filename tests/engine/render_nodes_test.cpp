// Nodes drawn headless and checked by their pixels.
#include "RenderTestSupport.h"

#include "engine/actions/Animate.h"
#include "engine/base/Director.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/FontCache.h"

#include <climits>
#include <cstring>

using namespace engine;
using testsupport::AssetDir;
using testsupport::Screen;

namespace {

const Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

// Fixture for the tests below: a 100 × 100 point screen at 2 pixels per point, so 200 × 200
// pixels, and one root node that a test hangs its nodes on. The Director is shared state, so it is
// reset both before and after a test; a scene or running action from one test cannot reach the
// next.
struct NodeTest : ::testing::Test {
    AssetDir dir;
    Screen screen{{100, 100}, 2};
    Node* root = nullptr;
    void SetUp() override {
        Director::getInstance()->reset();
        root = Node::create();
        // The root has no parent, so the fixture takes its own reference here and gives it back in
        // TearDown. Without it nothing in the fixture would own the node that draw() visits.
        root->retain();
    }
    void TearDown() override {
        root->release();
        Director::getInstance()->reset();
    }
    // Clears to black and walks the tree from the root with an identity transform, so node
    // positions are screen points. It bypasses the Director: actions do not advance here, and a
    // test may change a node and call it again to see just the new state.
    void draw() {
        screen.r->beginFrame(kBlack);
        root->visit(*screen.r, AffineTransform::identity());
    }
    Color4B at(float x, float y) { return screen.at(x, y); }
};

// Columns (in points) between the first and last lit pixel of the screen rows y0..y1 (points).
std::pair<float, float> inkColumns(SdlRenderer& r, float y0, float y1) {
    SDL_Surface* s = r.readScreen();
    float scale = r.getContentScale();
    // These start values double as the answer for a band without ink: on the fixture's screen the
    // result is {100, 0}, first greater than last. Callers use that reversed pair to tell that
    // nothing was lit.
    int minX = s->w, maxX = -1;
    // Points count up from the bottom and surface rows count down from the top, so the band is
    // turned over. For y 30..70 at 2x the rows are (100 - 70) * 2 = 60 up to, but not including,
    // (100 - 30) * 2 = 140. The 100 is the fixture's screen height, so the helper does not suit a
    // screen of another height.
    int rowTop = (int)((100 - y1) * scale), rowBottom = (int)((100 - y0) * scale);
    for (int y = std::max(0, rowTop); y < std::min(s->h, rowBottom); ++y)
        for (int x = 0; x < s->w; ++x) {
            const uint8_t* p = (const uint8_t*)s->pixels + y * s->pitch + x * 4;
            // Just the first byte of the pixel, its red, is tested, so white and red ink count
            // while green and blue do not. The threshold of 128 leaves out the faint edge pixels
            // of smoothed glyphs.
            if (p[0] > 128) minX = std::min(minX, x), maxX = std::max(maxX, x);
        }
    SDL_FreeSurface(s);
    // The one added to maxX turns the last lit pixel into the right edge of the ink: pixels 20..27
    // at 2x give 10 and 14 points.
    return {minX / scale, (maxX + 1) / scale};
}

// The counterpart of inkColumns for a band of columns, over the full screen height. The band is
// not clamped to the surface, so x0 and x1 must lie on the screen. Rows are turned back to y up:
// lit rows 60..79 at 2x give bottom 60 and top 70. Without red ink the result is {100, 0}, so a
// top of 0 means nothing was found.
std::pair<float, float> inkRows(SdlRenderer& r, float x0, float x1) {
    SDL_Surface* s = r.readScreen();
    float scale = r.getContentScale();
    int minY = s->h, maxY = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = (int)(x0 * scale); x < (int)(x1 * scale); ++x) {
            const uint8_t* p = (const uint8_t*)s->pixels + y * s->pitch + x * 4;
            if (p[0] > 128) minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    SDL_FreeSurface(s);
    return {100 - (maxY + 1) / scale, 100 - minY / scale};  // bottom, top in points
}

}  // namespace

TEST_F(NodeTest, SpriteSitsByAnchorAndScale) {
    dir.solidPng("red.png", 20, 20, kRed);  // 10 × 10 points at 2x
    Sprite* s = Sprite::create("red.png");
    EXPECT_EQ(s->getContentSize(), Size(10, 10));
    // Centred at 50, the 10-point square covers 45..55 on both axes. The probes at 46 and 54 lie
    // one point inside opposite corners, and the one at 56 lies one point outside.
    s->setPosition(50, 50);  // default anchor: centre
    root->addChild(s);
    draw();
    EXPECT_COLOR(at(46, 46), kRed);
    EXPECT_COLOR(at(54, 54), kRed);
    EXPECT_COLOR(at(56, 50), kBlack);

    // The same position now names the bottom-left corner, and scaling grows the sprite away from
    // its anchor: 50..70 across and 50..60 up. The four probes sit one point inside the far corner
    // and one point beyond the left, right and top edges.
    s->setAnchorPoint({0, 0});
    s->setScaleX(2);
    draw();
    EXPECT_COLOR(at(69, 59), kRed) << "anchored bottom-left, twice as wide";
    EXPECT_COLOR(at(49, 55), kBlack);
    EXPECT_COLOR(at(71, 55), kBlack);
    EXPECT_COLOR(at(60, 61), kBlack);
}

TEST_F(NodeTest, ZOrderThenInsertionAndHiddenSubtrees) {
    dir.solidPng("red.png", 20, 20, kRed);
    dir.solidPng("green.png", 20, 20, kGreen);
    dir.solidPng("blue.png", 20, 20, kBlue);
    Sprite* front = Sprite::create("red.png");
    Sprite* back = Sprite::create("green.png");
    Sprite* sameZLater = Sprite::create("blue.png");
    // All three cover the same square, so the colour of its centre pixel alone tells which one was
    // drawn last.
    for (Sprite* s : {front, back, sameZLater}) s->setPosition(50, 50);
    root->addChild(front, 1);
    root->addChild(back, -1);
    draw();
    EXPECT_COLOR(at(50, 50), kRed) << "z 1 over z -1 though added first";
    root->addChild(sameZLater, 1);
    draw();
    EXPECT_COLOR(at(50, 50), kBlue) << "equal z: added later is on top";
    // With both sprites of z 1 hidden, the green one at z -1 shows through, which proves that it
    // was drawn all along and merely covered.
    sameZLater->setVisible(false);
    front->setVisible(false);
    draw();
    EXPECT_COLOR(at(50, 50), kGreen);
}

TEST_F(NodeTest, OpacityAndColourPassThroughTheTree) {
    dir.solidPng("white.png", 20, 20, kWhite);
    Node* parent = Node::create();
    // Opacity multiplies down from a plain node: the child is opaque itself, yet it is drawn at
    // 128 / 255. Its white texels times the red tint give 255, and half of that over black gives
    // about 128. The tolerance of 3 leaves room for rounding, while green stays exactly 0 because
    // the tint multiplies it by zero.
    parent->setOpacity(128);
    Sprite* s = Sprite::create("white.png");
    s->setPosition(50, 50);
    s->setColor({255, 0, 0});
    parent->addChild(s);
    root->addChild(parent);
    draw();
    Color4B c = at(50, 50);
    EXPECT_NEAR(c.r, 128, 3) << "half of red over black";
    EXPECT_EQ(c.g, 0);

    // a colour layer's fill follows its own opacity; it does not cascade to its children
    LayerColor* layer = LayerColor::create({0, 0, 255, 255}, 20, 20);
    Sprite* child = Sprite::create("white.png");
    // The child is 10 points wide and centred at (10, 10), so it covers 5..15 of the 20-point
    // layer. That leaves (2, 2) showing the layer's own fill and (10, 10) showing the child on top
    // of it.
    child->setPosition(10, 10);
    layer->setOpacity(255);
    layer->addChild(child);
    root->addChild(layer);
    draw();
    EXPECT_COLOR(at(2, 2), kBlue);
    EXPECT_COLOR(at(10, 10), kWhite);
}

TEST_F(NodeTest, FlipsAndAdditiveBlending) {
    // Left and right halves differ so that a mirrored draw can be told from a plain one. On screen
    // the halves meet at x 50: red covers 45..50 and green 50..55 until the flip exchanges them.
    dir.png("lr.png", 20, 20, [](int x, int) { return x < 10 ? kRed : kGreen; });
    Sprite* s = Sprite::create("lr.png");
    s->setPosition(50, 50);
    root->addChild(s);
    draw();
    EXPECT_COLOR(at(47, 50), kRed);
    s->setFlipX(true);
    draw();
    EXPECT_COLOR(at(47, 50), kGreen);
    EXPECT_COLOR(at(53, 50), kRed);

    dir.solidPng("blue.png", 20, 20, kBlue);
    Sprite* glow = Sprite::create("blue.png");
    // The glow covers 42..52 and so lies over the half that is green after the flip. Adding (0, 0,
    // 255) to (0, 255, 0) gives cyan; a normal blend of the opaque blue would have left plain
    // blue.
    glow->setPosition(47, 50);
    glow->setBlendMode(BlendMode::Additive);
    root->addChild(glow);
    draw();
    EXPECT_COLOR(at(47, 50), (Color4B{0, 255, 255, 255})) << "blue added onto green";
}

TEST_F(NodeTest, FrameAnimationSwapsFrames) {
    dir.png("pair.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
    dir.write("pair.json", R"({"frames": {"a.png": {"frame": {"x":0,"y":0,"w":20,"h":20}},
        "b.png": {"frame": {"x":20,"y":0,"w":20,"h":20}}}, "meta": {"image": "pair.png"}})");
    // The sheet is asked for by a .plist name although the file written is pair.json, so this
    // succeeds only if the cache looks for the JSON file in its place. The sheet tests further
    // down depend on the same rule.
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("pair.plist"));
    Sprite* s = Sprite::createWithSpriteFrameName("a.png");
    s->setPosition(50, 50);
    root->addChild(s);
    s->runAction(Animate::create({"a.png", "b.png"}, 0.1f));
    s->setDisplayFrameByName("no-such-frame.png");
    EXPECT_EQ(s->getDisplayFrameName(), "a.png") << "an unknown name keeps the picture";
    auto* director = Director::getInstance();
    auto* scene = Scene::create();
    // Actions advance through the Director's running scene, so the root has to hang in it before
    // step() can move the animation on. The later draw() still visits the root directly and does
    // not need the scene.
    scene->addChild(root);
    director->runWithScene(scene);
    // Eight steps of 1/60 s make about 0.133 s: past the first frame's 0.1 s and well before the
    // second frame's time ends at 0.2 s.
    for (int i = 0; i < 8; ++i) director->step(1.0f / 60);  // past 0.1 s
    EXPECT_EQ(s->getDisplayFrameName(), "b.png");
    draw();
    EXPECT_COLOR(at(50, 50), kBlue);
}

TEST_F(NodeTest, LabelAlignsInsideItsBox) {
    FontCache::instance().setFace("test", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0});
    struct Case {
        // Six of the nine combinations, chosen so that each horizontal and each vertical alignment
        // appears at least once. A label that mixed up the two axes would fail on the pairs that
        // are not symmetrical, such as Left with Bottom.
        TextHAlignment h;
        TextVAlignment v;
    } cases[] = {
        {TextHAlignment::Left, TextVAlignment::Top},     {TextHAlignment::Center, TextVAlignment::Center},
        {TextHAlignment::Right, TextVAlignment::Bottom}, {TextHAlignment::Left, TextVAlignment::Bottom},
        {TextHAlignment::Right, TextVAlignment::Top},    {TextHAlignment::Center, TextVAlignment::Top},
    };
    for (const Case& c : cases) {
        // The label of the case before has to go first, or its ink would be measured together with
        // the new one's.
        root->removeAllChildren();
        LabelTTF* l = LabelTTF::create("II", "test", 10, Size(80, 40), c.h, c.v);
        ASSERT_EQ(l->getContentSize(), Size(80, 40));
        l->setAnchorPoint({0, 0});
        l->setPosition(10, 30);  // box x 10..90, y 30..70
        root->addChild(l);
        draw();
        // Columns are measured over the full width for the rows of the box, and rows over the full
        // height for its columns. Text that spills out of the box on either axis therefore shows
        // up in the range checks below instead of being cropped away by the measurement.
        auto [x0, x1] = inkColumns(*screen.r, 30, 70);
        auto [y0, y1] = inkRows(*screen.r, 10, 90);
        std::string what = "h " + std::to_string((int)c.h) + " v " + std::to_string((int)c.v);
        ASSERT_GE(x0, 10) << what;
        ASSERT_LE(x1, 90) << what;
        ASSERT_GE(y0, 30) << what;
        ASSERT_LE(y1, 70) << what;
        // The horizontal limits are tight: ink must begin or end within 4 points of its edge. The
        // vertical ones allow 8 points at the top and 6 at the bottom, because a line of text
        // keeps room above and below its capitals for accents and descenders.
        float mid = (x0 + x1) / 2, vmid = (y0 + y1) / 2;
        if (c.h == TextHAlignment::Left) {
            EXPECT_LT(x0, 14) << what;
        }
        if (c.h == TextHAlignment::Center) {
            EXPECT_NEAR(mid, 50, 2) << what;
        }
        if (c.h == TextHAlignment::Right) {
            EXPECT_GT(x1, 86) << what;
        }
        if (c.v == TextVAlignment::Top) {
            EXPECT_GT(y1, 62) << what;
        }
        if (c.v == TextVAlignment::Center) {
            EXPECT_NEAR(vmid, 50, 3) << what;
        }
        if (c.v == TextVAlignment::Bottom) {
            EXPECT_LT(y0, 36) << what;
        }
    }
}

TEST_F(NodeTest, LabelWrapsAndTints) {
    FontCache::instance().setFace("test", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0});
    LabelTTF* one = LabelTTF::create("WORD WORD WORD", "test", 10);
    LabelTTF* boxed = LabelTTF::create("WORD WORD WORD", "test", 10, Size(40, 60), TextHAlignment::Left);
    // Guards the premise of the test: unwrapped, the text is wider than the 40-point box, so the
    // boxed label has something to wrap.
    EXPECT_GT(one->getContentSize().width, 40);
    boxed->setAnchorPoint({0, 0});
    boxed->setPosition(0, 0);
    boxed->setColor({0, 255, 0});
    root->addChild(boxed);
    draw();
    auto [y0, y1] = inkRows(*screen.r, 0, 40);
    EXPECT_EQ(y1, 0) << "no red ink: the text is tinted green";
    SDL_Surface* shot = screen.r->readScreen();
    int lit = 0;
    // Counts pixels by their second byte, green, which inkRows does not look at. The 80 columns
    // are the 40 points of the box at 2x. A count above zero shows that the missing red comes from
    // the tint and not from a label that failed to draw.
    for (int y = 0; y < shot->h; ++y)
        for (int x = 0; x < 80; ++x) lit += ((uint8_t*)shot->pixels)[y * shot->pitch + x * 4 + 1] > 128;
    SDL_FreeSurface(shot);
    EXPECT_GT(lit, 0);
    // A width of 40 would break this text into three lines. The height equals that of the label
    // made without a box, so the width is ignored too when the height is zero.
    LabelTTF* probe = LabelTTF::create("WORD WORD WORD", "test", 10, Size(40, 0), TextHAlignment::Left);
    EXPECT_EQ(probe->getContentSize().height, one->getContentSize().height) << "zero box height means no box";
    // The wrapper works in pixels: 10-point text at 2x is size 20, and the 40-point box is 80
    // wide. Two words do not fit on one such line, so each word gets its own.
    auto lines = TextRasterizer::wrap(FontCache::instance().font("test", 20), "WORD WORD WORD", 80);
    EXPECT_EQ(lines.size(), 3u);
    auto cut = TextRasterizer::wrap(FontCache::instance().font("test", 20), "WWWWWWWWWWWW", 40);
    EXPECT_GT(cut.size(), 1u) << "a word wider than the line is cut";
    EXPECT_EQ(LabelTTF::create("", "test", 10)->getContentSize(), Size(0, 0));
    EXPECT_GT(LabelTTF::create("x", "no-such-font-name", 10)->getContentSize().width, 0) << "default face";
}

// A boxed label keeps no picture until it is drawn (floors far off screen hold none), and a
// changed text shows at the next draw.
TEST_F(NodeTest, BoxedLabelPaintsWhenFirstDrawn) {
    FontCache::instance().setFace("test", {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0});
    LabelTTF* l = LabelTTF::create("I", "test", 10, Size(80, 40), TextHAlignment::Left);
    // The size comes from the box, so layout can use it before any text has been painted. It stays
    // the same after the first draw and after the text changes.
    EXPECT_EQ(l->getContentSize(), Size(80, 40));
    l->setAnchorPoint({0, 0});
    l->setPosition(10, 30);
    l->setVisible(false);
    root->addChild(l);
    // The label is in the tree and the tree is visited, yet the hidden label is passed over, so
    // this draw must not cause it to paint.
    draw();
    EXPECT_EQ(l->getTexture(), nullptr) << "hidden: not drawn, so no picture";
    l->setVisible(true);
    draw();
    ASSERT_NE(l->getTexture(), nullptr);
    EXPECT_EQ(l->getContentSize(), Size(80, 40));
    const auto [x0, x1] = inkColumns(*screen.r, 30, 70);
    EXPECT_GE(x0, 10);
    // The text is left-aligned, so more letters move just the right edge of the ink. Asking for at
    // least 10 points of growth rules out a stale picture of the single letter.
    l->setString("IIIIIIII");
    EXPECT_EQ(l->getContentSize(), Size(80, 40));
    draw();
    const auto [left, wider] = inkColumns(*screen.r, 30, 70);
    EXPECT_GT(wider, x1 + 10) << "the new text is drawn";
}

TEST_F(NodeTest, NineSliceKeepsCornersUnscaled) {
    // 30 × 30 px picture (15 pt): 10 px red border, blue centre
    dir.png("panel.png", 30, 30, [](int x, int y) {
        bool border = x < 10 || x >= 20 || y < 10 || y >= 20;
        bool corner = (x < 10 || x >= 20) && (y < 10 || y >= 20);
        return corner ? kGreen : border ? kRed : kBlue;
    });
    // The inset rectangle is in points: the border of 10 pixels is 5 points at 2x, and so is the
    // centre. At a preferred size of 60 × 40 the four corners stay 5 × 5 while the centre grows
    // from 5 × 5 to 50 × 30.
    Scale9Sprite* s = Scale9Sprite::create("panel.png", Rect(5, 5, 5, 5));
    s->setPreferredSize({60, 40});
    s->setAnchorPoint({0, 0});
    s->setPosition(10, 10);  // 10..70 × 10..50
    root->addChild(s);
    draw();
    EXPECT_COLOR(at(12.5f, 12.5f), kGreen) << "corner";
    // The probes at 14.5 and 15.5 stand on either side of the corner's edge at x 15. Had the whole
    // picture been stretched by four, the corner would reach x 30 and the second probe would still
    // be green.
    EXPECT_COLOR(at(14.5f, 14.5f), kGreen) << "corner stays 5 points";
    EXPECT_COLOR(at(15.5f, 12.5f), kRed) << "bottom edge begins after 5 points";
    EXPECT_COLOR(at(67.5f, 47.5f), kGreen) << "top-right corner";
    EXPECT_COLOR(at(64.5f, 47.5f), kRed);
    EXPECT_COLOR(at(40, 30), kBlue) << "centre stretched";
    EXPECT_COLOR(at(12.5f, 30), kRed) << "left edge stretched";
    EXPECT_COLOR(at(72, 30), kBlack);

    // Two corners of 5 points need 10 and the panel now has 6, covering 10..16. The probe at 17
    // would be lit if the corners kept their size.
    s->setPreferredSize({6, 6});  // smaller than the corners: they shrink, nothing spills
    draw();
    EXPECT_COLOR(at(11, 11), kGreen);
    EXPECT_COLOR(at(17, 17), kBlack);
}

TEST_F(NodeTest, DigitLabelCells) {
    // cells of 4 × 6 points (8 × 12 px): "0" red, "1" green, "2" blue
    const Color4B cells[3] = {kRed, kGreen, kBlue};
    dir.png("digits.png", 24, 12, [&](int x, int) { return cells[x / 8]; });
    // A character's cell is its distance from the start character '0': '2' gives 2, the blue cell,
    // '.' gives -2 and '9' gives 9. The last two lie outside the three cells and draw nothing, but
    // still take up their 4 points, so the width is 5 * 4 = 20.
    LabelAtlas* l = LabelAtlas::create("210.9", "digits.png", 4, 6, '0');
    EXPECT_EQ(l->getContentSize(), Size(20, 6));
    l->setPosition(10, 10);
    root->addChild(l);
    draw();
    // The first cell covers x 10..14, so the label is anchored at its bottom-left corner without
    // being told to. The probes then step by 4 points, through the middle of each cell.
    EXPECT_COLOR(at(12, 13), kBlue);
    EXPECT_COLOR(at(16, 13), kGreen);
    EXPECT_COLOR(at(20, 13), kRed);
    EXPECT_COLOR(at(24, 13), kBlack) << "'.' has no cell";
    EXPECT_COLOR(at(28, 13), kBlack) << "'9' is past the last cell";
    // The shorter text must also take away what the longer one drew, hence the probe at the second
    // cell.
    l->setString("1");
    draw();
    EXPECT_COLOR(at(12, 13), kGreen);
    EXPECT_COLOR(at(16, 13), kBlack);
}

TEST_F(NodeTest, OutlineFromARenderTexture) {
    // The outline routine of the game: a shape drawn 12 times around its centre in black, additive,
    // into a render texture shown flipped behind it.
    dir.solidPng("dot.png", 8, 8, kWhite);  // 4 × 4 points
    Sprite* dot = Sprite::create("dot.png");
    // The sprite is drawn into the texture before it has a parent, so the test holds its own
    // reference until the final checks on it are done.
    dot->retain();
    // The texture is the 4-point dot plus 2 points of outline on both sides, 8 in all. The dot's
    // centre circles (4, 4) at radius 2, so its edges reach 0 and 8 exactly and nothing is cut
    // off.
    RenderTexture* rt = RenderTexture::create(4 + 2 * 2, 4 + 2 * 2);
    ASSERT_NE(rt, nullptr);
    ASSERT_TRUE(rt->beginWithClear({0, 0, 0, 0}));
    // Red is used here so that the ring can be seen against the black screen. Where the twelve
    // copies overlap, additive blending stops at full red, so the ring ends up evenly strong.
    dot->setColor({255, 0, 0});
    dot->setBlendMode(BlendMode::Additive);
    for (int a = 0; a < 360; a += 30) {
        float rad = a * 3.14159265f / 180;
        dot->setPosition(4 + 2 * std::cos(rad), 4 + 2 * std::sin(rad));
        rt->visitNode(dot);
    }
    rt->end();
    // The same sprite is drawn again on top of its outline, so its blend mode and tint have to be
    // put back first; otherwise it would come out red and additive.
    dot->setBlendMode(BlendMode::Normal);
    dot->setColor({255, 255, 255});

    Sprite* outline = Sprite::createWithTexture(rt->getTexture());
    // The picture in a render texture is stored bottom row first. A plain sprite made from it
    // would show it upside down, and the negative scale turns it back.
    outline->setScaleY(-1);
    outline->setPosition(50, 50);
    dot->setPosition(50, 50);
    root->addChild(outline);
    root->addChild(dot);
    draw();
    EXPECT_COLOR(at(50, 50), kWhite) << "the shape on top";
    // The outline covers 46..54 and the dot 48..52, so the probes at 47 and 53 fall in the ring
    // between them. The one at 55 lies just outside.
    EXPECT_GT(at(47, 50).r, 200) << "outline left of the shape";
    EXPECT_GT(at(53, 50).r, 200) << "outline right of the shape";
    EXPECT_GT(at(50, 53).r, 200) << "outline above the shape";
    EXPECT_LT(at(50, 55).r, 30) << "nothing beyond the outline";
    dot->release();

    root->removeAllChildren();
    RenderTexture* bottomStrip = RenderTexture::create(10, 10);
    LayerColor* strip = LayerColor::create(kGreen, 10, 2);
    // Here visitNode is called without a begin and end around it, unlike the twelve draws above.
    // The strip fills the lowest 2 of 10 points, so with the node centred at 50 it belongs at
    // 45..47. No negative scale is set: the node itself does the turning that the sprite above
    // needed.
    bottomStrip->visitNode(strip);
    bottomStrip->setPosition(50, 50);
    root->addChild(bottomStrip);
    draw();
    EXPECT_COLOR(at(50, 46), kGreen) << "the node shows its picture upright";
    EXPECT_COLOR(at(50, 54), kBlack);
}

TEST_F(NodeTest, ProgressBarGrowsFromItsMidpoint) {
    dir.solidPng("bar.png", 80, 20, kGreen);  // 40 × 10 points
    struct Case {
        // The rate picks the axis that shrinks with the percentage, and an axis with rate 0 keeps
        // its full length. The midpoint says where the shown part sits in the space left over: at
        // 25 % the width is 10 of 40, so midpoint 1 starts it at 1 * (40 - 10) = 30; at 50 %
        // midpoint 0.5 starts it at 0.5 * 20 = 10.
        Vec2 mid, rate;
        float pct;
        float x0, x1, y0, y1;  // shown part in node space
    } cases[] = {
        {{0, 0}, {1, 0}, 25, 0, 10, 0, 10},      // from the left
        {{1, 0}, {1, 0}, 25, 30, 40, 0, 10},     // from the right
        {{0.5f, 0}, {1, 0}, 50, 10, 30, 0, 10},  // from the middle
        {{0, 0}, {0, 1}, 50, 0, 40, 0, 5},       // upwards
        {{0, 0}, {1, 0}, 250, 0, 40, 0, 10},     // clamped to 100
    };
    for (const Case& c : cases) {
        root->removeAllChildren();
        ProgressTimer* p = ProgressTimer::create(Sprite::create("bar.png"));
        p->setType(ProgressTimer::Type::Bar);
        p->setMidpoint(c.mid);
        p->setBarChangeRate(c.rate);
        p->setPercentage(c.pct);
        p->setAnchorPoint({0, 0});
        p->setPosition(10, 10);
        root->addChild(p);
        draw();
        Rect shown = p->shownRect();
        EXPECT_NEAR(shown.getMinX(), c.x0, 0.01);
        EXPECT_NEAR(shown.getMaxX(), c.x1, 0.01);
        EXPECT_NEAR(shown.getMaxY(), c.y1, 0.01);
        auto [ix0, ix1] = inkColumns(*screen.r, 10, 20);  // the sprite is green: no red ink
        EXPECT_GT(ix0, ix1);
        EXPECT_COLOR(at(10 + (c.x0 + c.x1) / 2, 10 + (c.y0 + c.y1) / 2), kGreen);
        // A probe just outside the shown part makes sense only on a side that is cut, so full
        // sides are skipped. For 25 % from the right it lands at x 10 + 30 - 1 = 39, where the
        // hidden part of the bar must be black.
        if (c.x0 > 0.5f) {
            EXPECT_COLOR(at(10 + c.x0 - 1, 10 + c.y0 + 1), kBlack);
        }
        if (c.x1 < 39.5f) {
            EXPECT_COLOR(at(10 + c.x1 + 1, 10 + c.y0 + 1), kBlack);
        }
        if (c.y1 < 9.5f) {
            EXPECT_COLOR(at(10 + c.x0 + 1, 10 + c.y1 + 1), kBlack);
        }
    }
}

TEST_F(NodeTest, MissingPicturesDrawNothing) {
    // The count is shared by the whole process, so it is cleared before the four failing loads. It
    // is read after the draw, which shows that drawing the empty nodes adds no further warnings.
    AssetWarnings::reset();
    Sprite* a = Sprite::create("missing.png");
    Sprite* b = Sprite::createWithSpriteFrameName("missing-frame.png");
    Scale9Sprite* c = Scale9Sprite::create("missing-panel.png");
    LabelAtlas* d = LabelAtlas::create("12", "missing-digits.png", 4, 6, '0');
    // Each create call has to return a node even though its picture is missing, since the loop
    // uses the pointers unchecked. Callers can place such a node like any other.
    for (Node* n : std::initializer_list<Node*>{a, b, c, d}) {
        n->setPosition(50, 50);
        root->addChild(n);
    }
    draw();
    EXPECT_COLOR(at(50, 50), kBlack);
    EXPECT_EQ(a->getContentSize(), Size(0, 0));
    EXPECT_EQ(AssetWarnings::count(), 4);
}

TEST_F(NodeTest, RotatedSheetFrameIsShownUpright) {
    // upright picture 40 × 20 px: left half red, right half green; stored turned clockwise as 20 × 40
    dir.png("rot.png", 20, 40, [](int, int y) { return y < 20 ? kRed : kGreen; });
    // The frame gives the size as stored, 20 × 40, while sourceSize gives the upright one, 40 ×
    // 20. A clockwise turn brings the left side to the top, which is why the upper half of the
    // stored picture is red.
    dir.write("rot.json", R"({"frames": {"r.png": {"frame": {"x":0,"y":0,"w":20,"h":40}, "rotated": true,
        "sourceSize": {"w":40,"h":20}}}, "meta": {"image": "rot.png"}})");
    ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("rot.plist"));
    Sprite* s = Sprite::createWithSpriteFrameName("r.png");
    EXPECT_EQ(s->getContentSize(), Size(20, 10));
    s->setPosition(50, 50);  // 40..60 × 45..55
    root->addChild(s);
    draw();
    EXPECT_COLOR(at(43, 50), kRed);
    EXPECT_COLOR(at(57, 50), kGreen);
    // The sprite reaches up to y 55. A picture drawn as stored would be 20 points tall, reach y 60
    // and light this probe.
    EXPECT_COLOR(at(50, 57), kBlack);
    // The flip acts on the upright picture, so left and right change places. Applied to the stored
    // pixels before turning, it would have no visible effect, as both halves span the full stored
    // width.
    s->setFlipX(true);
    draw();
    EXPECT_COLOR(at(43, 50), kGreen) << "flipped";
    EXPECT_COLOR(at(57, 50), kRed) << "flipped";
}

// Lit pixels of a screen copy: how many, and their bounding box.
struct Ink {
    int count = 0, x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
    explicit Ink(const SDL_Surface* s) {
        // Bounds are in pixels with y down. The mask drops the top byte, so an opaque black pixel
        // is not lit, while any trace of colour is, however faint. For a black surface the bounds
        // keep their reversed start values.
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x)
                if ((*((const uint32_t*)((const uint8_t*)s->pixels + y * s->pitch) + x) & 0xffffff) != 0) {
                    ++count;
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
                }
    }
};

// A sheet cell cut to its visible pixels, with its offset in the whole picture, draws what the
// whole picture draws: the very same pixels at rest and mirrored; scaled or swung about a joint,
// the same picture in the same place, give or take the one pixel its sampling may shift.
TEST(TrimmedFrameTest, DrawsWhatTheWholePictureDraws) {
    constexpr int kW = 40, kH = 48, kX0 = 10, kY0 = 8, kCutW = 20, kCutH = 32;
    // Flat 4 × 4 texel blocks of distinct colours, half-transparent at the rim, as the art is.
    auto ink = [](int x, int y) -> Color4B {
        if (x < kX0 || y < kY0 || x >= kX0 + kCutW || y >= kY0 + kCutH) return {0, 0, 0, 0};
        const bool rim = x == kX0 || y == kY0 || x == kX0 + kCutW - 1 || y == kY0 + kCutH - 1;
        // The 20 × 32 cut holds 5 × 8 blocks, so red runs from 40 to 200 and green from 30 to 205,
        // both within a byte. Distinct colours let the comparison notice a cell that is shifted by
        // a block.
        const int bx = (x - kX0) / 4, by = (y - kY0) / 4;
        return {(uint8_t)(40 + bx * 40), (uint8_t)(30 + by * 25), (uint8_t)((bx + by) % 2 ? 200 : 60),
                (uint8_t)(rim ? 128 : 255)};
    };
    for (float scale : {1.0f, 2.0f}) {
        AssetDir dir;
        Screen screen{{60, 60}, scale};
        // The sheet: the whole picture at (0, 0), its visible cut beside it at (kW + 2, 0).
        dir.png("parts.png", kW + 2 + kCutW, kH, [&](int x, int y) {
            return x < kW ? ink(x, y) : x >= kW + 2 ? ink(x - kW - 2 + kX0, y + kY0) : Color4B{0, 0, 0, 0};
        });
        dir.write("parts.json", R"({"frames": {
            "whole.png": {"frame": {"x":0,"y":0,"w":40,"h":48}, "sourceSize": {"w":40,"h":48}},
            "cut.png": {"frame": {"x":42,"y":0,"w":20,"h":32}, "trimmed": true,
                        "spriteSourceSize": {"x":10,"y":8,"w":20,"h":32}, "sourceSize": {"w":40,"h":48}}},
            "meta": {"image": "parts.png"}})");
        ASSERT_TRUE(SpriteFrameCache::instance().addSpriteFramesWithFile("parts.plist"));
        struct Pose {
            float rotation;
            bool flip;
            float size;
        };
        for (Pose pose :
             {Pose{0, false, 1}, Pose{0, true, 1}, Pose{0, false, 0.86f}, Pose{0, true, 0.86f},
              Pose{20, false, 0.86f}, Pose{-30, true, 0.86f}, Pose{3, false, 1}, Pose{-7, true, 1.04f}}) {
            SDL_Surface* shots[2] = {};
            const char* names[2] = {"whole.png", "cut.png"};
            for (int k = 0; k < 2; ++k) {
                RefPtr<Sprite> s(Sprite::createWithSpriteFrameName(names[k]));
                ASSERT_EQ(s->getContentSize(), Size(20, 24)) << "the whole canvas in points";
                // The anchor is 18.5 points from the left and, at 1 - 25 / 24, one point below the
                // canvas. It is a fraction of the whole canvas, so the trimmed frame has to place
                // its pixels by their offset in it; anchored on the cut alone it would swing about
                // another point.
                s->setAnchorPoint({18.5f / 20, 1 - 25.0f / 24});  // a joint, as the figures set them
                s->setPosition(31, 29);
                s->setRotation(pose.rotation);
                s->setScaleX(pose.flip ? -pose.size : pose.size);
                s->setScaleY(pose.size);
                screen.r->beginFrame(kBlack);
                s->visit(*screen.r, AffineTransform::identity());
                shots[k] = screen.r->readScreen();
            }
            const std::string what = "scale " + std::to_string(scale) + ", rotation " +
                                     std::to_string(pose.rotation) + ", mirrored " +
                                     std::to_string(pose.flip) + ", size " + std::to_string(pose.size);
            // Without rotation or scaling, trimming must not change a single byte, mirrored or
            // not. The other poses sample the two pictures from different starting points, so they
            // are compared by area, within 15 %, and by bounding box, within one pixel.
            if (pose.rotation == 0 && pose.size == 1) {
                const size_t bytes = (size_t)shots[0]->pitch * shots[0]->h;
                EXPECT_EQ(0, std::memcmp(shots[0]->pixels, shots[1]->pixels, bytes)) << what;
            } else {
                const Ink whole(shots[0]), cut(shots[1]);
                // Two empty screens would agree with each other, so the whole picture must first
                // be shown to have drawn something.
                EXPECT_GT(whole.count, 100) << what;
                EXPECT_NEAR(whole.count, cut.count, whole.count * 0.15) << what;
                for (auto [a, b] : {std::pair{whole.x0, cut.x0}, std::pair{whole.x1, cut.x1},
                                    std::pair{whole.y0, cut.y0}, std::pair{whole.y1, cut.y1}})
                    EXPECT_LE(std::abs(a - b), 1) << what;
            }
            SDL_FreeSurface(shots[0]);
            SDL_FreeSurface(shots[1]);
        }
    }
}
