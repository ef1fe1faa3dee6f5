// Interface pictures: HUD, icons, status indicators, buttons, dialogs, tabs and cards (sheet "allui"),
// the elevator pictures (sheet "alltaxi"), the sky (sheet "allbackground"), the coin and sparkle
// animations and the digit strips.
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/artgen/Generators.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/ProductArt.h"
#include "tools/artgen/UiKit.h"

namespace artgen {

using namespace pal;

// The face is half a unit up and left of the rim's centre, which leaves the rim thicker at the
// lower right, like a shadow. At size 30 the rim has radius 14, the face 12 and the inner ring 10.
Canvas coinIcon(int size) {
    Canvas c(size, size);
    float r = size / 2.0f - 1;
    c.circle(size / 2.0f, size / 2.0f, r, kGoldDark);
    c.circle(size / 2.0f - 0.5f, size / 2.0f - 0.5f, r - 2, kGold);
    c.ring(size / 2.0f, size / 2.0f, r - 4, r - 4, 1, kGoldDark);
    c.rect(size / 2.0f - 1.5f, size * 0.3f, 3, size * 0.4f, kGoldDark);
    c.rect(size * 0.3f, size * 0.28f, size * 0.15f, 2, rgba(0xffffff, 200));
    c.outline(kInk);
    return c;
}

// Every main measure is a fraction of the size, so one drawing serves the 22 and 30 unit icons.
// The note runs from 0.22 to 0.78 of the height, which centres it on the seal.
Canvas bucksIcon(int size) {
    Canvas c(size, size);
    float s = size;
    c.round(1, s * 0.22f, s - 2, s * 0.56f, 3, rgb(0x3f9a3c));
    c.round(3, s * 0.22f + 2, s - 6, s * 0.56f - 4, 2, rgb(0x7ad65a));
    c.circle(s / 2, s / 2, s * 0.17f, rgb(0x3f9a3c));
    c.circle(s / 2, s / 2, s * 0.1f, rgb(0xc8f0a0));
    c.rect(4, s * 0.3f, 3, 3, rgb(0x3f9a3c));
    c.rect(s - 7, s * 0.62f, 3, 3, rgb(0x3f9a3c));
    c.outline(kInk);
    return c;
}

// The shoulders are a half disc whose centre lies near the bottom edge. At size 40 the head spans
// y = 4.8 to 20.8 and the shoulders start at 22.8, so a narrow gap stays between them.
Canvas personIcon(int size, Col shirt) {
    Canvas c(size, size);
    float s = size;
    c.circle(s / 2, s * 0.32f, s * 0.2f, kSkin1);
    c.pie(s / 2, s * 0.95f, s * 0.38f, 180, 360, shirt);
    c.outline(kInk);
    return c;
}

Canvas shopIcon(int size) {
    Canvas c(size, size);
    float s = size;
    c.rect(s * 0.15f, s * 0.4f, s * 0.7f, s * 0.5f, kCream);
    c.rect(s * 0.4f, s * 0.6f, s * 0.2f, s * 0.3f, kWood);
    // Four stripes of 0.2 run from 0.1 to 0.9 of the width, so the awning overhangs the walls,
    // which run from 0.15 to 0.85.
    for (int i = 0; i < 4; ++i)
        c.rect(s * 0.1f + i * s * 0.2f, s * 0.2f, s * 0.2f, s * 0.2f, i % 2 ? kWhite : kRed);
    c.outline(kInk);
    return c;
}

namespace {

Canvas gear(int size) {
    Canvas c(size, size);
    float s = size / 2.0f;
    c.circle(s, s, s - 1, rgb(0x566070));
    // The star's inner radius equals that of the disc drawn next, so the disc fills its middle and
    // only the eight tips stay visible as teeth. The small dark circle then makes the hole.
    c.star(s, s, s * 0.8f, s * 0.6f, 8, kSilver, 0);
    c.circle(s, s, s * 0.6f, kSilver);
    c.circle(s, s, s * 0.25f, rgb(0x566070));
    c.outline(kInk);
    return c;
}

Canvas redX() {
    Canvas c = roundBadge(32, kRed);
    c.line(11, 11, 21, 21, 4, kWhite);
    c.line(21, 11, 11, 21, 4, kWhite);
    c.outline(kInk);
    return c;
}

// The two shapes are mirror images: every x of the left one becomes w - x in the right one, so a
// change to one must be made to both. The shaft takes the middle 40 percent of the height.
Canvas arrow(int w, int h, bool left, Col col) {
    Canvas c(w, h);
    if (left)
        c.poly({{2, h / 2.0f},
                {w * 0.5f, 2},
                {w * 0.5f, h * 0.3f},
                {w - 2.0f, h * 0.3f},
                {w - 2.0f, h * 0.7f},
                {w * 0.5f, h * 0.7f},
                {w * 0.5f, h - 2.0f}},
               col);
    else
        c.poly({{w - 2.0f, h / 2.0f},
                {w * 0.5f, 2},
                {w * 0.5f, h * 0.3f},
                {2, h * 0.3f},
                {2, h * 0.7f},
                {w * 0.5f, h * 0.7f},
                {w * 0.5f, h - 2.0f}},
               col);
    c.edgeShade(0.8f);
    c.outline(kInk);
    return c;
}

Canvas chevron(int w, int h, bool left, Col col) {
    Canvas c(w, h);
    // x0 is the open side and x1 the tip. The fourth point is the notch, 8 units from the open
    // side towards the tip: at width 30 facing left, x0 = 24, x1 = 6 and the notch is at 16.
    float x0 = left ? w - 6.0f : 6, x1 = left ? 6 : w - 6.0f;
    c.poly({{x0, 4}, {x1, h / 2.0f}, {x0, h - 4.0f}, {x0 + (left ? -8.0f : 8.0f), h / 2.0f}}, col);
    c.outline(kInk);
    return c;
}

Canvas iconTile(int size, Col col) {
    Canvas c(size, size);
    c.round(1, 1, size - 2, size - 2, 7, shade(col, 0.75f));
    // The coloured face is one unit shorter than it is wide, so the dark base shows 2 units at the
    // bottom but 1 on the other sides and reads as a raised edge.
    c.round(2, 2, size - 4, size - 5, 6, col);
    c.rect(6, 4, size - 12, 3, rgba(0xffffff, 90));
    return c;
}

// The icon goes on after the bar's outline because it brings its own. It sits 1 unit from the
// chosen end and is centred in height: an icon of 28 on a 90 x 40 bar at the right lands at x =
// 61, y = 6.
Canvas hudBar(int w, int h, Col accent, const Canvas& icon, bool iconRight) {
    Canvas c(w, h);
    // A corner radius of half the frame's height turns both ends into half circles.
    framedRound(c, 1, 3, w - 2, h - 6, (h - 6) / 2.0f, shade(accent, 0.7f), kCream);
    c.rect(12, 7, w - 24, 2, rgba(0xffffff, 200));
    c.outline(kInk);
    int ix = iconRight ? w - icon.width() - 1 : 1;
    c.blit(icon, ix, (h - icon.height()) / 2);
    return c;
}

Canvas statusBubble() {
    Canvas c(40, 40);
    c.circle(20, 19, 17, kWhite);
    c.poly({{14, 32}, {24, 32}, {16, 39}}, kWhite);
    // The ring follows the tail, so its blue line runs across the place where the tail joins the
    // bubble.
    c.ring(20, 19, 17, 17, 2, rgb(0x4c8fe0));
    c.outline(kInk);
    return c;
}

Canvas boxIcon(int size) {
    Canvas c(size, size);
    float s = size;
    c.rect(s * 0.15f, s * 0.35f, s * 0.7f, s * 0.55f, kWood);
    c.poly({{s * 0.15f, s * 0.35f}, {s * 0.85f, s * 0.35f}, {s * 0.75f, s * 0.15f}, {s * 0.25f, s * 0.15f}},
           shade(kWood, 1.2f));
    // The tape is one band from 0.15 to 0.9 of the height, so it crosses lid and front without a
    // break; it must come after both.
    c.rect(s * 0.45f, s * 0.15f, s * 0.1f, s * 0.75f, kCream);
    c.outline(kInk);
    return c;
}

// Body and cab stretch with w and h separately, but the wheel radius depends on h alone, so the
// wheels stay round at any proportion.
Canvas truckIcon(int w, int h, bool grey) {
    Canvas c(w, h);
    Col body = grey ? kGrey : kRed, cab = grey ? shade(kGrey, 0.8f) : kBlue;
    c.rect(2, 4, w * 0.6f, h * 0.6f, body);
    c.round(w * 0.62f, h * 0.25f, w * 0.34f, h * 0.4f, 3, cab);
    c.rect(w * 0.7f, h * 0.3f, w * 0.15f, h * 0.15f, kSky);
    c.circle(w * 0.25f, h * 0.78f, h * 0.16f, kBlack);
    c.circle(w * 0.78f, h * 0.78f, h * 0.16f, kBlack);
    c.outline(kInk);
    return c;
}

Canvas clockIcon(int size) {
    Canvas c(size, size);
    float s = size / 2.0f;
    c.circle(s, s, s - 1, kWhite);
    c.ring(s, s, s - 1, s - 1, 2, kOrange);
    // The hand pointing up is 0.55 of s long and the one pointing right 0.4, so the clock reads
    // three o'clock.
    c.line(s, s, s, s * 0.45f, 2, kInk);
    c.line(s, s, s * 1.4f, s, 2, kInk);
    c.outline(kInk);
    return c;
}

Canvas starIcon(int size, Col col) {
    Canvas c(size, size);
    c.star(size / 2.0f, size / 2.0f + 1, size / 2.0f - 1, size * 0.22f, 5, col);
    c.outline(kInk);
    return c;
}

Canvas diamondIcon(int size) {
    Canvas c(size, size);
    float s = size;
    c.poly({{s * 0.2f, s * 0.35f},
            {s * 0.35f, s * 0.15f},
            {s * 0.65f, s * 0.15f},
            {s * 0.8f, s * 0.35f},
            {s * 0.5f, s * 0.9f}},
           rgb(0x5ec8f0));
    c.poly({{s * 0.35f, s * 0.15f}, {s * 0.5f, s * 0.35f}, {s * 0.65f, s * 0.15f}}, rgb(0xaee8ff));
    c.outline(kInk);
    return c;
}

Canvas crownIcon(int w, int h) {
    Canvas c(w, h);
    c.poly({{1, h - 2.0f},
            {1, 3},
            {w * 0.3f, h * 0.5f},
            {w * 0.5f, 1},
            {w * 0.7f, h * 0.5f},
            {w - 1.0f, 3},
            {w - 1.0f, h - 2.0f}},
           kGold);
    c.circle(w * 0.5f, h * 0.65f, 1.5f, kRed);
    c.outline(kInk);
    return c;
}

Canvas checkIcon(int size, Col col) {
    Canvas c(size, size);
    // Both strokes share the point at 0.42, 0.78 of the size, so the tick has no gap at its
    // corner. The stroke stays 6 wide whatever the size.
    c.line(size * 0.18f, size * 0.55f, size * 0.42f, size * 0.78f, 6, col);
    c.line(size * 0.42f, size * 0.78f, size * 0.85f, size * 0.2f, 6, col);
    c.outline(kInk);
    return c;
}

// Draws frame i of n, with i from 0; n must be at least 2, since t divides by n - 1. The glow
// swells and shrinks with a half sine while four small stars drift outwards and turn 20 degrees a
// frame. With n = 7, frame 3 has t = 0.5 and is the brightest.
Canvas sparkleFrame(int i, int n, int size) {
    Canvas c(size, size);
    float t = float(i) / (n - 1);
    // 3.14159 is slightly below pi, so the sine does not drop under zero at t = 1 and the alpha
    // cast to uint8_t below stays in range.
    float grow = std::sin(t * 3.14159f);
    float cx = size / 2.0f;
    c.circle(cx, cx, size * 0.4f * grow, rgba(0xfff6a0, uint8_t(90 * grow)));
    for (int k = 0; k < 4; ++k) {
        float a = (k * 90 + i * 20) * 3.14159f / 180;
        float r = size * (0.15f + 0.3f * t);
        c.star(cx + std::cos(a) * r, cx + std::sin(a) * r, 4 + 4 * grow, 1.5f, 4, kWhite, 0);
    }
    // The constants added to the radii keep a small star in the centre of the first and last
    // frames, where grow is about 0.
    c.star(cx, cx, size * 0.3f * grow + 2, size * 0.08f + 1, 4, kYellow, 45);
    c.star(cx, cx, size * 0.2f * grow + 1, size * 0.05f + 1, 4, kWhite, 0);
    return c;
}

// A coin seen turning: the visible width follows the cosine of the turn.
Canvas spinningCoin(int size, float turn) {
    Canvas c(size, size);
    // The minimum of 1.5 keeps a thin edge visible when the cosine is near 0. At size 36 the half
    // width goes from 17 face on down to 1.5.
    float w = std::max(1.5f, std::fabs(std::cos(turn)) * (size / 2.0f - 1));
    float cx = size / 2.0f, r = size / 2.0f - 1;
    c.ellipse(cx, cx, w, r, kGoldDark);
    c.ellipse(cx - w * 0.1f, cx, std::max(1.0f, w - 2), r - 2, kGold);
    // The mark is left out when the coin is nearly edge on, as it would cover most of the narrow
    // face.
    if (w > 5) c.rect(cx - 1, cx - r * 0.4f, 2, r * 0.8f, kGoldDark);
    c.outline(kInk);
    return c;
}

// Lays count glyphs side by side in cells of equal size, so glyph d starts at d * cellW. There are
// 12 shapes, which is the highest count allowed.
Canvas digitStrip(int cellW, int cellH, Col face, Col edge, int count) {
    // 5 x 7 digit shapes, then ':' and '.' for clocks
    static const char* glyphs[12] = {
        "01110100011001110101110011000101110", "00100011000010000100001000010001110",
        "01110100010000100110010001000011111", "11110000010000101110000010000111110",
        "00010001100101010010111110001000010", "11111100001111000001000011000101110",
        "00110010001000011110100011000101110", "11111000010001000100010000100001000",
        "01110100011000101110100011000101110", "01110100011000101111000010001001100",
        "00000001000010000000001000010000000", "00000000000000000000000000110001100"};
    Canvas c(cellW * count, cellH);
    // Glyph dots are rounded down to whole units, with 2 units of the cell held back for the
    // outline. An 18 x 30 cell gives dots of 3 x 4 and a 15 x 28 glyph at (1, 1); a 43 x 63 cell
    // gives 8 x 8 dots and a 40 x 56 glyph at (1, 3).
    float px = std::floor((cellW - 2) / 5.0f), py = std::floor((cellH - 2) / 7.0f);
    float ox = std::floor((cellW - px * 5) / 2), oy = std::floor((cellH - py * 7) / 2);
    for (int d = 0; d < count; ++d) {
        // Each glyph gets a canvas of its own, so its shading and outline are worked out without
        // the neighbours and cannot run into the next cell.
        Canvas g(cellW, cellH);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
                if (glyphs[d][y * 5 + x] == '1') g.rect(ox + x * px, oy + y * py, px, py, face);
        g.edgeShade(0.8f);
        g.outline(edge);
        c.blit(g, d * cellW, 0);
    }
    return c;
}

// Fills the whole interface sheet in one pass. Most pictures come from the helpers above or from
// the shared kit; those used once are drawn in place, in blocks that let short names be reused.
void uiSheet(Sink& sink) {
    sink.beginSheet("allui", true);
    sink.family("HUD");
    sink.put("hud_coin.png", coinIcon(30));
    sink.put("hud_coin_s.png", coinIcon(22));
    sink.put("hud_cash.png", bucksIcon(30));
    sink.put("hud_cash_s.png", bucksIcon(22));
    sink.put("hud_person.png", personIcon(40, kBlue));
    sink.put("hud_shop.png", shopIcon(40));
    sink.put("hudbar_shop.png", hudBar(96, 38, kOrange, shopIcon(28), false));
    // With the icon on the right the bar's left end stays free for text; the coin and shop bars do
    // the reverse.
    sink.put("hudbar_person.png",
             hudBar(90, 40, kBlue, personIcon(28, kBlue), true));  // 91 from the right edge
    sink.put("hudbar_coin.png", hudBar(130, 40, kGoldDark, coinIcon(30), false));
    sink.put("hudbar_cash.png", hudBar(120, 38, kLeaf, bucksIcon(30), true));
    sink.put("SettingBtn.png", gear(36));
    {
        Canvas t = roundBadge(36, kOrange);
        t.rect(10, 6, 16, 14, kWhite);
        for (int i = 0; i < 3; ++i) t.rect(12, 8 + i * 4, 12, 1.5f, kInk);
        t.outline(kInk);
        sink.put("todo.png", t);
    }
    {
        Canvas f = roundBadge(36, kBlue);
        f.ring(16, 15, 8, 8, 3, kWhite);
        f.line(22, 21, 29, 28, 4, kWhite);
        f.outline(kInk);
        sink.put("findpeople.png", f);
    }
    {
        Canvas m = roundBadge(36, kPurple);
        m.round(7, 13, 22, 12, 5, kWhite);
        m.rect(11, 18, 6, 2, kPurple);
        m.rect(13, 16, 2, 6, kPurple);
        m.circle(23, 17, 1.5f, kRed);
        m.circle(25, 21, 1.5f, kBlue);
        m.outline(kInk);
        sink.put("moregames.png", m);
    }
    sink.put("arrow_back.png", arrow(40, 30, false, kYellow));
    sink.put("RedX.png", redX());
    sink.family("on/off switch");
    {
        // Mask, on and off share one size, 84 x 30, and one corner radius, so they cover each
        // other exactly; change all three together.
        Canvas mask(84, 30);
        mask.round(0, 0, 84, 30, 14, rgb(0x3a2d3f));
        sink.put("switch-mask.png", mask);
        Canvas on(84, 30);
        on.round(0, 0, 84, 30, 14, rgb(0x2d2d3a));  // the green ON label reads on dark
        on.rect(10, 4, 64, 3, rgba(0xffffff, 90));
        sink.put("switch-on.png", on);
        Canvas off(84, 30);
        off.round(0, 0, 84, 30, 14, rgb(0x55505e));
        sink.put("switch-off.png", off);
        Canvas thumb = roundBadge(30, kWhite);
        thumb.outline(kInk);
        sink.put("switch-thumb.png", thumb);
    }
    sink.family("more games entries");
    {
        Canvas a = iconTile(64, rgb(0x9fd8f5));
        a.poly({{8, 50}, {24, 22}, {34, 36}, {44, 18}, {58, 50}}, rgb(0x3a7d44));
        a.rect(6, 50, 52, 6, rgb(0x2f5fa8));
        a.outline(kInk);
        sink.put("moreapp_1.png", a);
        Canvas b = iconTile(64, rgb(0xfff1b0));
        b.round(14, 26, 36, 24, 8, rgb(0xd9984a));
        b.circle(24, 34, 3, rgb(0x8a5a2b));
        b.circle(38, 40, 3, rgb(0x8a5a2b));
        b.outline(kInk);
        sink.put("moreapp_2.png", b);
    }
    sink.family("tab icons");
    {
        Canvas e = iconTile(40, kSky);
        e.round(12, 6, 16, 28, 2, kSteel);
        e.rect(14, 8, 12, 24, rgb(0xe6f2fa));
        e.rect(19, 8, 2, 24, kSteel);
        e.outline(kInk);
        sink.put("hud_elevator.png", e);
        Canvas b = iconTile(40, rgb(0xc8f0a0));
        b.blit(bucksIcon(30), 5, 5);
        sink.put("hud_bux.png", b);
        Canvas m = iconTile(40, kCream);
        for (int i = 0; i < 3; ++i) m.round(9, 11 + i * 7, 22, 4, 2, rgb(0x566070));
        m.outline(kInk);
        sink.put("hud_menu.png", m);
        Canvas g = iconTile(40, rgb(0xf0c8f0));
        g.star(20, 20, 12, 5, 5, kYellow);
        g.outline(kInk);
        sink.put("moregame.png", g);
    }

    sink.family("floor status");
    sink.put("shop-status-background.png", statusBubble());
    sink.put("shop-status-product.png", boxIcon(28));
    sink.put("shop-status-money.png", coinIcon(26));
    {
        // The coin is blitted second so that it overlaps the box. The box fills 0 to 22 and the
        // coin 12 to 30, which just uses up the 30 units.
        Canvas pm(30, 30);
        pm.blit(boxIcon(22), 0, 0);
        pm.blit(coinIcon(18), 12, 12);
        sink.put("shop-status-product-money.png", pm);
    }
    {
        Canvas r = truckIcon(28, 24, false);
        // The truck is 24 high and placed at y = 4, so it stands on the bottom of the square.
        Canvas rr(28, 28);
        rr.blit(r, 0, 4);
        sink.put("shop-status-restock.png", rr);
    }
    sink.put("shop-status-restocking.png", clockIcon(26));
    {
        Canvas bk(35, 7);
        bk.round(0, 0, 35, 7, 3, rgb(0x3a2d3f));
        bk.round(1, 1, 33, 5, 2, rgb(0x6a5a70));
        sink.put("stockingProgressBarBk.png", bk);
        // Two units less than the track in each direction, so a full bar fits inside the track's
        // 1-unit border.
        Canvas ln(33, 5);
        ln.round(0, 0, 33, 5, 2, rgb(0x7ad65a));
        ln.rect(2, 1, 29, 1, rgb(0xc8f0a0));
        sink.put("stockingProgressBarLine.png", ln);
    }
    sink.put("shopstar.png", starIcon(14, kYellow));
    sink.put("diamond.png", diamondIcon(14));
    sink.put("crown.png", crownIcon(16, 14));
    sink.put("blank.png", Canvas(2, 2));
    {
        Canvas tb(60, 56);
        // The two circles shrink towards the lower left and form the trail that leads to the
        // thinker.
        tb.ellipse(32, 24, 26, 20, kWhite);
        tb.circle(14, 46, 5, kWhite);
        tb.circle(7, 53, 3, kWhite);
        tb.outline(kInk);
        sink.put("thinkbubble.png", tb);
    }

    sink.family("buttons (colour, size 1..3, pressed)");
    // Each colour gives six frames, three sizes with a normal and a pressed picture. The names are
    // built from the colour's name, so changing a name in buttonColours changes the frame names
    // too, for instance button_X_2.png and button_X_2_pressed.png for a colour X.
    for (const auto& [name, col] : buttonColours())
        for (int size = 1; size <= 3; ++size) {
            std::string base = "button_" + name + "_" + std::to_string(size);
            sink.put(base + ".png", button(col, size, false));
            sink.put(base + "_pressed.png", button(col, size, true));
        }
    // The function literal is called on the spot, so put receives the finished canvas and no
    // helper is needed for a picture used once.
    sink.put("okbtn.png", [] {
        Canvas c = roundBadge(50, kGreen);
        c.line(15, 26, 22, 34, 5, kWhite);
        c.line(22, 34, 36, 16, 5, kWhite);
        c.outline(kInk);
        return c;
    }());

    sink.family("dialogs and frames");
    sink.put("dialogsmall.png", panel(320, 150, rgb(0x4c8fe0), false));
    sink.put("maindialog_long.png", panel(316, 350, rgb(0x4c8fe0), true));
    sink.put("maindialog_640.png", panel(316, 420, rgb(0x9d5cc9), true));
    sink.put("newfloor.png", panel(310, 240, rgb(0xf39a3b), true));
    sink.put("newfloor_2.png", panel(310, 330, rgb(0xf39a3b), true));
    sink.put("forsaleframe.png", panel(300, 300, rgb(0xe2453c), true));
    sink.putWhole("bluedialog.png", panel(320, 68, rgb(0x4c8fe0), false));  // nine-slice
    sink.put("personnotfoundbk.png", speechBubble(250, 56, false));
    sink.put("dialogbubble_vert.png", speechBubble(270, 80, true));
    sink.put("dialogperson.png", mascot());
    sink.put("personproperty.png", plate(400, 80, kCream, rgb(0xd9b27c)));
    sink.put("tableheader.png", plate(420, 40, rgb(0xf39a3b), shade(rgb(0xf39a3b), 0.7f)));
    sink.put("dreamjobbk.png", plate(130, 24, kWhite, kSilver));
    sink.put("namefield.png", plate(170, 34, kWhite, kSteel));
    sink.put("productprice.png", priceTag(70, 44));
    sink.put("bestmatch.png", ribbonBadge(60, 40, kYellow));
    sink.put("bonus-purple.png", burst(56, 44, kPurple));
    {
        Canvas l(400, 4);
        l.rect(0, 1, 400, 2, rgb(0xd9b27c));
        l.rect(0, 0, 400, 1, rgba(0xffffff, 160));
        sink.put("line.png", l);
    }
    {
        Canvas s(50, 14);
        s.ellipse(25, 7, 24, 6, rgba(0x000000, 70));
        sink.put("shadow.png", s);
    }
    {
        Canvas h(500, 100);
        // The inner shape is 10 units smaller on every side and painted over the outer one, so the
        // highlight gets paler towards its edge.
        h.round(0, 0, 500, 100, 40, rgba(0xfff2a0, 200));
        h.round(10, 10, 480, 80, 30, rgba(0xfffbe0, 220));
        sink.put("highlightView.png", h);
    }
    sink.put("circle.png", spinner(48));

    sink.family("tabs");
    // Dialog tabs sit on the page below them: a tab button (tabempty) is 42 high, the plain tab
    // and the marker behind it are lower so they stay clear of the page.
    sink.put("tabnormal_120.png", tab(60, 28, rgb(0x6a9ee8), false));
    sink.put("tabselected_140.png", tab(70, 40, kYellow, true));
    sink.put("tabnormal_vert.png", tab(50, 48, rgb(0x6a9ee8), false));
    sink.put("tabselected_vert.png", tab(56, 54, kYellow, true));
    sink.put("tabempty.png", plate(48, 42, kCream, rgb(0xd9b27c)));
    sink.put("tabempty_120.png", plate(58, 42, kCream, rgb(0xd9b27c)));
    {
        Canvas f = plate(48, 48, rgb(0xeae4d8), kSilver);
        Canvas p = personIcon(30, kSilver);
        // Only the figure is faded, before it is blitted; fading the frame afterwards would weaken
        // the plate as well.
        p.fade(0.6f);
        f.blit(p, 9, 10);
        sink.put("personframe.png", f);
    }
    sink.put("skillbk.png", roundBadge(20, kWhite));

    sink.family("person card, hiring and products page");
    // The coloured and grey versions of the star and of the truck have the same size and shape, so
    // one can replace the other without anything moving.
    sink.put("star.png", starIcon(28, kYellow));
    sink.put("star_gray.png", starIcon(28, kSilver));
    sink.put("truck.png", truckIcon(36, 28, false));
    sink.put("truck_gray.png", truckIcon(36, 28, true));
    sink.put("progressViewBk.png", plate(124, 18, rgb(0x3a2d3f), rgb(0x2a1d2f)));
    {
        // 120 x 14 inside the 124 x 18 plate leaves a border of 2 units on every side when the bar
        // is full.
        Canvas b(120, 14);
        b.round(0, 0, 120, 14, 6, rgb(0x5dbb4c));
        b.rect(4, 2, 112, 3, rgb(0xc8f0a0));
        sink.put("progressViewBar.png", b);
    }
    {
        Canvas b(40, 40);
        b.blit(roundBadge(40, kOrange), 0, 0);
        b.poly({{22, 5}, {10, 22}, {19, 22}, {16, 35}, {30, 16}, {21, 16}}, kYellow);
        b.outline(kInk);
        sink.put("instantstock_static.png", b);
    }
    // The order matters: entry i - 1 colours both colorPoint_i and colorRect_i, so the dot and the
    // square of one number match.
    static const uint32_t skill[5] = {0xff0000, 0x38a20b, 0x0000ff, 0xff00ff, 0x7f007f};
    for (int i = 1; i <= 5; ++i) {
        Canvas d(16, 16);
        d.circle(8, 8, 6.5f, rgb(skill[i - 1]));
        d.circle(6, 6, 2, rgba(0xffffff, 150));
        d.outline(kInk);
        sink.put("colorPoint_" + std::to_string(i) + ".png", d);
        Canvas r(28, 28);
        r.round(2, 2, 24, 24, 5, rgb(skill[i - 1]));
        r.rect(5, 5, 18, 3, rgba(0xffffff, 110));
        r.outline(kInk);
        sink.put("colorRect_" + std::to_string(i) + ".png", r);
    }
    sink.family("new floor, daily gift, bucks, avatar");
    for (int g = 1; g <= 6; ++g) sink.put("AptIcon_" + std::to_string(g) + ".png", genreIcon(g));
    // From here on most pictures come ready from the shared kit, and the numbers given are their
    // sizes in half-size units.
    sink.put("dailygift.png", giftCard());
    sink.put("checkmark.png", checkIcon(32, kGreen));
    sink.put("checkmark2.png", checkIcon(32, kGrey));
    for (int i = 1; i <= 4; ++i) sink.put("bucks" + std::to_string(i) + ".png", bucksCard(i));
    sink.put("buycash.png", card(122, 114, rgb(0xfff1b0)));
    sink.put("coins.png", coinPile(90, 70));
    // The counters serve as flags for both the name and the drawing, which yields four frames,
    // from sexmale_normal.png to sexfemale_sel.png.
    for (int female = 0; female < 2; ++female)
        for (int sel = 0; sel < 2; ++sel)
            sink.put(std::string(female ? "sexfemale_" : "sexmale_") + (sel ? "sel" : "normal") + ".png",
                     sexToggle(female, sel));
    // The flag true makes the chevron point left, so arrow_front.png points left and
    // arrow_back2.png points right.
    sink.put("arrow_front.png", chevron(30, 40, true, kYellow));
    sink.put("arrow_back2.png", chevron(30, 40, false, kYellow));
    sink.put("avatarsel.png", selectionFrame(110, 124));
    sink.put("avatarbk.png", plate(90, 104, rgb(0xe6f2fa), rgb(0x9fd8f5)));
}

// Cars and their icons share the numbers 1 to 5, so elevator_3.png and elevator_icon_3.png belong
// together.
void taxiSheet(Sink& sink) {
    sink.beginSheet("alltaxi", true);
    sink.family("elevator cars 1..5 and their shop icons");
    for (int g = 1; g <= 5; ++g) {
        sink.put("elevator_" + std::to_string(g) + ".png", elevatorCar(g));
        sink.put("elevator_icon_" + std::to_string(g) + ".png", elevatorIcon(g));
    }
    sink.family("elevator controls");
    {
        Canvas tag(50, 36);
        tag.round(2, 2, 46, 26, 6, kWhite);
        // The pointer starts at y = 27, one unit inside the plate that ends at 28, so the two join
        // without a seam. The orange frame is drawn after it and closes the plate's lower edge.
        tag.poly({{18, 27}, {32, 27}, {25, 34}}, kWhite);
        tag.roundFrame(2, 2, 46, 26, 6, kOrange, 2);
        tag.outline(kInk);
        sink.put("elevator_tag.png", tag);
    }
    // up is 0 for the down button and 1 for the up button. The triangles mirror each other about
    // the badge's middle: y = 12 becomes 56 - 12 = 44, and 34 becomes 22.
    for (int up = 0; up < 2; ++up) {
        Canvas b = roundBadge(56, up ? kGreen : kOrange);
        if (up)
            b.poly({{28, 12}, {44, 34}, {12, 34}}, kWhite);
        else
            b.poly({{28, 44}, {44, 22}, {12, 22}}, kWhite);
        b.outline(kInk);
        sink.put(up ? "elevator_up.png" : "elevator_down.png", b);
    }
    {
        Canvas r = roundBadge(36, kYellow);
        r.round(11, 7, 14, 22, 2, kSteel);
        r.rect(13, 9, 10, 18, kSky);
        r.rect(17, 9, 2, 18, kSteel);
        r.star(28, 8, 5, 2, 5, kRed);
        r.outline(kInk);
        sink.put("elevator_reminder.png", r);
    }
    // Car shop: a banner over two columns of 132 x 146 cards in a 282-point page.
    sink.put("elevator_logo.png", logoBanner(260, 30));
    sink.put("elevatorframe.png", plate(132, 146, kCream, rgb(0xd9b27c)));
    {
        Canvas t = roundBadge(50, kOrange);
        t.outline(kInk);
        // A wider canvas around the badge: 3 units on each side bring 50 to 56.
        Canvas tt(56, 50);
        tt.blit(t, 3, 0);
        sink.put("testdrive.png", tt);
    }
    sink.put("padlock-gold.png", padlock(36, 44));
}

}  // namespace

void drawUiSheet(Sink& sink) {
    uiSheet(sink);
}
void drawTaxiSheet(Sink& sink) {
    taxiSheet(sink);
}

// Draws three frame animations, each on a sheet of its own. File numbers start at 1 and are padded
// to four digits, while the time t runs from 0 in the first frame to 1 in the last.
void drawEffectSheets(Sink& sink) {
    sink.beginSheet("bigcoin", true);
    sink.family("big coin (24 frames)");
    for (int i = 1; i <= 24; ++i) {
        // rises, spins and fades out over its 2.4 s
        Canvas f(48, 96);
        float t = (i - 1) / 23.0f;
        // The angle reaches 4 pi, two full turns, and since the width follows the absolute cosine
        // the coin shows its full face five times, counting the first and last frames.
        Canvas coin = spinningCoin(36, t * 3.14159f * 4);
        // The coin climbs from y = 58 to 8. It stays opaque until t = 0.75 and then fades in a
        // straight line: frame 19 has t = 0.78 and an opacity of about 0.87, frame 24 has 0.
        f.blit(coin, 6, int(58 - t * 50), t > 0.75f ? 1 - (t - 0.75f) * 4 : 1);
        char name[32];
        std::snprintf(name, sizeof name, "bigcoin%04d.png", i);
        sink.put(name, f);
    }
    sink.beginSheet("smallcoin", true);
    sink.family("small coins (22 frames)");
    for (int i = 1; i <= 22; ++i) {
        Canvas f(64, 80);
        float t = (i - 1) / 21.0f;
        for (int k = 0; k < 4; ++k) {
            // The four coins leave at -140, -105, -70 and -35 degrees. As y grows downwards,
            // negative angles point up, so they fan out above the starting point.
            float a = (-140 + k * 35) * 3.14159f / 180;
            float d = 8 + t * 28;
            // Each coin moves from 8 to 36 units away from (32, 56), while t * t * 30 pulls it
            // down ever faster, as gravity would. The - 8 is half the coin's size and turns its
            // centre into a corner for blit.
            float x = 32 + std::cos(a) * d - 8, y = 56 + std::sin(a) * d - 8 + t * t * 30;
            // Adding k to the turn puts the coins out of step, so they do not all go edge on
            // together. Fading starts at t = 0.7.
            f.blit(spinningCoin(16, t * 9 + k), int(x), int(y), t > 0.7f ? 1 - (t - 0.7f) / 0.3f : 1);
        }
        char name[32];
        std::snprintf(name, sizeof name, "smallcoin-%04d.png", i);
        sink.put(name, f);
    }
    sink.beginSheet("instantstock", true);
    sink.family("instant restock sparkle (7 frames)");
    for (int i = 1; i <= 7; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "instantstock%04d.png", i);
        // The file number counts from 1 but sparkleFrame from 0, and its second argument must
        // match the length of the loop.
        sink.put(name, sparkleFrame(i - 1, 7, 72));
    }
}

// Draws one sky tile, 320 x 480, on a sheet that is not trimmed, so the tile keeps its full height
// and the repeats meet.
void drawBackgroundSheet(Sink& sink) {
    sink.beginSheet("allbackground");
    sink.family("sky (tiles vertically)");
    Canvas sky(320, 480);
    for (int y = 0; y < 480; ++y) {
        float t =
            0.5f - 0.5f * std::cos(y / 480.0f * 2 * 3.14159f);  // equal at top and bottom, so tiles meet
        sky.rect(0, y, 320, 1, mix(rgb(0x8fd0f5), rgb(0xc8ecff), t));
    }
    // Each entry is a centre and a half width. The clouds must stay clear of the top and bottom
    // edges, since a cloud cut there would end abruptly at the seam; the lowest has its centre at
    // 440 and is 18 in half width.
    const int clouds[6][3] = {{50, 70, 26},   {230, 150, 34}, {120, 250, 22},
                              {270, 330, 28}, {40, 400, 30},  {180, 440, 18}};
    for (const auto& cl : clouds) {
        Col w = rgba(0xffffff, 230);
        // A cloud is a flat base with two puffs above it, the right one higher, and a bluish strip
        // below the middle as shade. All the offsets scale with the half width except the small
        // rises of 4 and 7.
        sky.ellipse(cl[0], cl[1], cl[2], cl[2] * 0.4f, w);
        sky.ellipse(cl[0] - cl[2] * 0.4f, cl[1] - 4, cl[2] * 0.5f, cl[2] * 0.4f, w);
        sky.ellipse(cl[0] + cl[2] * 0.3f, cl[1] - 7, cl[2] * 0.55f, cl[2] * 0.5f, w);
        sky.rect(cl[0] - cl[2], cl[1] + 2, cl[2] * 2, 2, rgba(0xdcefff, 230));
    }
    for (int i = 0; i < 3; ++i) {  // birds
        // Three birds 12 units apart, the middle one 6 lower; each is two small arcs side by side
        // that stand for the wings.
        float x = 90 + i * 12, y = 120 + (i % 2) * 6;
        sky.arc(x - 3, y, 3, 1, 200, 340, rgb(0x4a5678));
        sky.arc(x + 3, y, 3, 1, 200, 340, rgb(0x4a5678));
    }
    sink.put("bk_day.png", sky);
}

// The strips go through loose, which ignores any open sheet, so they keep their fixed cells. loose
// doubles them: the floor strip is 12 * 18 = 216 by 30 here and 432 x 60 in the file, with digit d
// starting at 36 * d.
void drawLooseFiles(Sink& sink) {
    sink.family("digit strips (loose files)");
    // cells in points: floor_num 18 x 30, taxiDoorNumber 43 x 63; characters '0'..'9', ':', '.'
    sink.loose("floor_num.png", digitStrip(18, 30, kWhite, kInk, 12));
    // The same twelve glyphs in larger cells: 12 * 43 = 516 by 63 here, 1032 x 126 in the file.
    sink.loose("taxiDoorNumber.png", digitStrip(43, 63, rgb(0xffd84a), rgb(0x5a2a0a), 12));
}

}  // namespace artgen
