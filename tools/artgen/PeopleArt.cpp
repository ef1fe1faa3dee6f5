// Paper-doll parts of the figures. Every part of a set is drawn on the same 64 x 80 canvas (half
// size, points); the figure centres each canvas on its origin and turns limbs about the joints:
// neck (33, 43), left shoulder (38, 43), right shoulder (33, 43), left hip (37, 50), right hip (33, 50).
// Figures face left; the left limbs are the near ones.
#include "tools/artgen/PeopleArt.h"

#include <string>

#include "tools/artgen/Generators.h"
#include "tools/artgen/Palette.h"

namespace artgen {

namespace {

using namespace pal;

// Hair styles, eyebrows and facial hair share these colours. The styles index them modulo 6, so a
// colour follows from the style number and is not chosen separately.
const Col kHairCols[6] = {rgb(0x3a2a22), rgb(0x7a4a22), rgb(0xe8c060),
                          rgb(0xc8642a), rgb(0x2a2a3a), rgb(0xa0a0a8)};

// Any number other than 2 gives the first skin tone.
Col skinOf(int skin) {
    return skin == 2 ? kSkin2 : kSkin1;
}

// Each part takes the whole canvas instead of a tight box, so parts can be stacked at offset 0, 0
// and still line up.
Canvas part() {
    return Canvas(kPartW, kPartH);
}

// The edge is shaded before the outline is drawn, so the shading works on the part's own colours
// and not on the ink line.
Canvas finish(Canvas c) {
    c.edgeShade(0.88f);
    c.outline(kInk);
    return c;
}

// ---- heads -------------------------------------------------------------------------------------

void eyes(Canvas& c, int style, bool female) {
    // The eyes are not centred on the face at x = 33 but lie 2 to its left on average, (27 + 35) /
    // 2 = 31, because the figure looks left.
    const float ly = 31, lx = 27, rx = 35;
    // The style counts from 0 here: head() passes its own style minus 1, so head 6 has the same
    // eyes as head 1.
    switch (style % 5) {
        case 0:
            c.rect(lx - 1, ly - 1, 2, 3, kInk);
            c.rect(rx - 1, ly - 1, 2, 3, kInk);
            break;
        case 1:
            c.ellipse(lx, ly, 2, 2.5f, kWhite);
            c.ellipse(rx, ly, 2, 2.5f, kWhite);
            c.rect(lx - 1.5f, ly - 1, 2, 3, kInk);
            c.rect(rx - 1.5f, ly - 1, 2, 3, kInk);
            break;
        case 2:
            c.arc(lx, ly + 1, 2, 1, 180, 360, kInk);
            c.arc(rx, ly + 1, 2, 1, 180, 360, kInk);
            break;
        case 3:
            c.rect(lx - 2, ly - 0.5f, 4, 1.5f, kInk);
            c.rect(rx - 2, ly - 0.5f, 4, 1.5f, kInk);
            c.rect(lx - 1, ly + 1, 2, 1, kInk);
            c.rect(rx - 1, ly + 1, 2, 1, kInk);
            break;
        // Round glasses. The left ring reaches 27 + 3.5 = 30.5 and the right one starts at 35 -
        // 3.5 = 31.5, so the small bar from 30 to 31.5 is the bridge between them.
        default:
            c.ring(lx, ly, 3.5f, 3.5f, 1, kInk);
            c.ring(rx, ly, 3.5f, 3.5f, 1, kInk);
            c.rect(lx + 3, ly - 0.5f, 1.5f, 1, kInk);
            c.rect(lx - 0.5f, ly - 0.5f, 1.5f, 2, kInk);
            c.rect(rx - 0.5f, ly - 0.5f, 1.5f, 2, kInk);
            break;
    }
    // A lash at the outer corner of each eye and a half-transparent blush below, added to
    // whichever eye style was drawn.
    if (female) {
        c.rect(lx - 3, ly - 2, 1, 1, kInk);
        c.rect(rx + 2, ly - 2, 1, 1, kInk);
        c.ellipse(lx - 1, ly + 4, 2, 1, rgba(0xff8a8a, 150));
        c.ellipse(rx + 1, ly + 4, 2, 1, rgba(0xff8a8a, 150));
    }
}

// One style number sets several features at once: the face shape changes after a block of styles,
// the eyes repeat every five and the eyebrows come with every third. Female head 12 has shape 11 /
// 5 = 2 (square jaw), eyes 11 % 5 = 1 and eyebrows, as 12 % 3 = 0. Styles count from 1.
Canvas head(int skin, int style, bool female) {
    Canvas c = part();
    Col s = skinOf(skin);
    // The 12 male heads give shapes 0 to 2 in blocks of four, the 20 female heads shapes 0 to 3 in
    // blocks of five. Shape 0 keeps the default radii.
    int shape = (style - 1) / (female ? 5 : 4);
    float rx = 11, ry = 11.5f;
    if (shape == 1) rx = 10, ry = 12;
    if (shape == 2) rx = 12, ry = 11;
    if (shape == 3) rx = 10.5f, ry = 11;
    c.rect(31, 39, 5, 6, shade(s, 0.9f));                     // neck
    c.ellipse(33, 31, rx, ry, s);                             // face
    if (shape == 2) c.round(23, 32, 20, 11, 5, s);            // square jaw
    // The ear follows the face width, so it stays on the back edge of each shape: x = 43 for the
    // default radius 11, x = 44 for the square jaw.
    c.ellipse(33 + rx - 1, 32, 2.5f, 3.5f, shade(s, 0.95f));  // ear
    // Eyes and eyebrows go on after finish(), so they get no edge shade or ink outline of their
    // own.
    Canvas out = finish(c);
    eyes(out, style - 1, female);
    if (style % 3 == 0) {  // eyebrows
        out.rect(25, 26, 4, 1, shade(kHairCols[0], 1.2f));
        out.rect(33, 26, 4, 1, shade(kHairCols[0], 1.2f));
    }
    return out;
}

// ---- hair and headgear ---------------------------------------------------------------------------

void cap(Canvas& c, Col h, float top = 18, float back = 44) {
    // The base of most cuts: a half disc over the skull, a strip in front of the face, one behind
    // it and a block on top. Angles run with y pointing down, so 180 to 360 is the upper half and
    // 0 to 180 the lower one. The back strip starts at back - 2, which is x = 42 by default.
    c.pie(33, 30, 12.5f, 180, 360, h);
    c.rect(20.5f, 28, 3, 5, h);
    c.rect(back - 2, 26, 3, 10, h);
    c.rect(23, top, 20, 6, h);
}

// Colour and cut both come from style - 1, the colour modulo 6 and the cut modulo 14. Style 7 is
// the longish cut (6) in the first colour again (6 % 6 = 0). Later shapes cover earlier ones, so
// the details follow the base.
Canvas maleHair(int style) {
    Canvas c = part();
    Col h = kHairCols[(style - 1) % 6];
    switch ((style - 1) % 14) {
        case 0:
            cap(c, h);
            break;  // crop
        case 1:     // side part
            cap(c, h);
            c.poly({{20, 26}, {32, 17}, {40, 20}, {22, 30}}, h);
            break;
        case 2:  // spikes
            cap(c, h);
            // Five triangles, each 5 wide but only 4 apart, so neighbours overlap by 1 and leave
            // no gap. The last one spans 38 to 43.
            for (int i = 0; i < 5; ++i)
                c.poly({{22.0f + i * 4, 22}, {24.0f + i * 4, 12}, {27.0f + i * 4, 22}}, h);
            break;
        case 3:
            // Partly transparent hair lets the skin tone of the head below show through, which
            // reads as stubble.
            c.pie(33, 30, 12, 190, 350, withAlpha(h, 200));
            break;  // buzz
        case 4:     // curls
            // Circles of radius 4 stand 4 apart and alternate between y = 21 and 23, which gives a
            // closed but bumpy edge.
            for (int i = 0; i < 6; ++i) c.circle(23 + i * 4, 21 + (i % 2) * 2, 4, h);
            c.circle(44, 27, 4, h);
            break;
        case 5:  // mohawk
            c.round(30, 12, 6, 14, 2, h);
            c.pie(33, 30, 12, 200, 340, withAlpha(h, 120));
            break;
        case 6:  // longish
            cap(c, h);
            c.rect(40, 26, 6, 16, h);
            break;
        case 7:  // quiff
            cap(c, h);
            c.ellipse(26, 18, 8, 5, h);
            break;
        case 8:  // bowl
            c.pie(33, 29, 13, 180, 360, h);
            c.rect(20, 27, 26, 3, h);
            break;
        case 9:  // balding with sides
            c.rect(41, 26, 4, 9, h);
            c.rect(21, 27, 2, 5, h);
            break;
        case 10:  // afro
            c.circle(33, 22, 13, h);
            c.circle(25, 27, 6, h);
            c.circle(42, 28, 6, h);
            break;
        case 11:  // slicked back
            cap(c, h, 18, 45);
            c.rect(36, 19, 10, 5, h);
            break;
        case 12:  // bun
            cap(c, h);
            c.circle(43, 17, 5, h);
            break;
        // The cap keeps its red whatever the style's hair colour is; that colour only shows in the
        // strip at the back.
        default:  // cap (baseball)
            c.pie(33, 29, 12.5f, 180, 360, kRed);
            c.ellipse(20, 28, 8, 2.5f, shade(kRed, 0.7f));
            c.rect(42, 28, 4, 7, h);
            break;
    }
    return finish(c);
}

// Works like maleHair() with 18 cuts, but the colours start two entries later: style 1 takes
// colour 2, and style 5 is the first to take colour 0.
Canvas femaleHair(int style) {
    Canvas c = part();
    Col h = kHairCols[(style + 1) % 6];
    switch ((style - 1) % 18) {
        case 0:  // long straight
            cap(c, h);
            c.rect(38, 24, 9, 24, h);
            c.rect(20, 26, 3, 10, h);
            break;
        case 1:  // bob
            cap(c, h);
            c.round(19, 24, 8, 18, 3, h);
            c.round(39, 24, 8, 18, 3, h);
            break;
        case 2:  // ponytail
            cap(c, h);
            c.ellipse(48, 30, 5, 12, h);
            c.circle(44, 20, 3, kRed);
            break;
        case 3:  // pigtails
            cap(c, h);
            c.ellipse(18, 36, 4, 8, h);
            c.ellipse(47, 36, 4, 8, h);
            break;
        case 4:  // top bun
            cap(c, h);
            c.circle(34, 14, 6, h);
            break;
        case 5:  // curly long
            // Three runs of circles: across the top from x = 21 to 45, down the back from y = 26
            // to 44, and two shorter ones in front, which stay at the edge of the face.
            for (int i = 0; i < 7; ++i) c.circle(21 + i * 4, 21 + (i % 2) * 2, 4.5f, h);
            for (int i = 0; i < 4; ++i) c.circle(45, 26 + i * 6, 4, h);
            for (int i = 0; i < 2; ++i) c.circle(20, 28 + i * 6, 3.5f, h);
            break;
        case 6:  // pixie
            cap(c, h);
            c.poly({{20, 30}, {26, 18}, {38, 18}, {24, 28}}, h);
            break;
        case 7:  // braids
            cap(c, h);
            for (int i = 0; i < 4; ++i) c.circle(45, 30 + i * 5, 3, h);
            for (int i = 0; i < 4; ++i) c.circle(21, 32 + i * 5, 2.5f, h);
            break;
        case 8:  // side ponytail
            cap(c, h);
            c.ellipse(18, 36, 5, 10, h);
            break;
        case 9:  // wavy shoulder
            cap(c, h);
            // Every second circle moves 1 to the left, so the strand down the back gets a wavy
            // edge.
            for (int i = 0; i < 4; ++i) c.circle(44 - (i % 2), 26 + i * 5, 4, h);
            c.circle(21, 30, 3, h);
            break;
        case 10:  // fringe and long
            c.pie(33, 30, 13, 180, 360, h);
            c.rect(21, 22, 24, 6, h);
            c.rect(39, 26, 8, 22, h);
            break;
        case 11:  // headband
            cap(c, h);
            c.rect(38, 24, 8, 18, h);
            c.arc(33, 30, 12.5f, 2, 190, 350, kPink);
            break;
        case 12:  // afro puffs
            c.pie(33, 30, 12.5f, 180, 360, h);
            c.circle(22, 18, 6, h);
            c.circle(44, 18, 6, h);
            break;
        case 13:  // long with flower
            cap(c, h);
            c.rect(38, 24, 9, 22, h);
            c.circle(42, 21, 3, kWhite);
            c.circle(42, 21, 1.2f, kYellow);
            break;
        case 14:  // low bun
            cap(c, h);
            c.circle(46, 34, 5, h);
            break;
        case 15:  // sleek bob with bangs
            c.pie(33, 30, 13, 180, 360, h);
            c.rect(20, 22, 26, 5, h);
            c.round(38, 24, 9, 16, 3, h);
            break;
        case 16:  // twin buns
            cap(c, h);
            c.circle(25, 16, 4.5f, h);
            c.circle(41, 16, 4.5f, h);
            break;
        // The cap and the long strip are drawn first. The beanie then covers the top of the hair
        // and leaves the strip hanging out below at the back.
        default:  // beanie
            cap(c, h);
            c.rect(38, 26, 8, 18, h);
            c.pie(33, 27, 13, 180, 360, rgb(0x4c8fe0));
            c.rect(20, 24, 26, 4, rgb(0x3a6fb8));
            c.circle(33, 13, 3, kWhite);
            break;
    }
    return finish(c);
}

// ---- nose and mouth ------------------------------------------------------------------------------

Canvas noseMouth(int style, bool female) {
    // The nose changes with every style and the mouth after every three. For women that gives 3 x
    // 6 = 18 different faces. For men it gives 3 x 4 = 12, and styles 13 to 24 repeat them with
    // facial hair. Male style 17 has nose 16 % 3 = 1, mouth (16 / 3) % 4 = 1 and a moustache in
    // colour (17 / 2) % 6 = 2.
    Canvas c = part();
    int n = (style - 1) % 3;
    int m = ((style - 1) / 3) % (female ? 6 : 4);
    bool facial = !female && style > 12;
    Col nose = rgba(0x8a4a2a, 150);
    if (n == 0) c.rect(25, 34, 2, 2, nose);
    if (n == 1) c.rect(24, 33, 3, 3, nose);
    if (n == 2) c.poly({{26, 31}, {26, 36}, {23, 36}}, nose);
    Col lip = female ? rgb(0xd8445a) : rgb(0x8a3a2a);
    switch (m) {
        case 0:
            c.arc(30, 36, 3.5f, 1.2f, 20, 160, lip);
            break;
        case 1:
            c.pie(30, 37, 3.5f, 0, 180, rgb(0x8a2a2a));
            c.rect(27, 37, 6, 1, kWhite);
            break;
        case 2:
            c.rect(27, 39, 6, 1.2f, lip);
            break;
        case 3:
            c.arc(30, 35, 4, 1.2f, 30, 150, lip);
            break;
        case 4:
            c.ellipse(30, 39, 2.5f, 1.5f, lip);
            break;
        // Reached by female styles only, since the male mouth number stops at 3.
        default:
            c.arc(30, 36, 3.5f, 1.5f, 20, 160, lip);
            c.rect(33, 37, 1, 1, lip);
            break;
    }
    if (facial) {
        Col h = kHairCols[(style / 2) % 6];
        // Odd styles get a moustache and even ones a beard. The beard covers the face from y = 38
        // down and with it much of the mouth, so a lip line is drawn again on top.
        if (style % 2)
            c.poly({{23, 36}, {33, 36}, {34, 38}, {22, 38}}, h);  // moustache
        else {
            c.pie(31, 38, 9, 0, 180, h);  // beard
            c.rect(27, 38, 7, 1.2f, rgb(0x8a3a2a));
        }
    }
    // The canvas is returned without finish(), so these small marks carry no ink outline when they
    // are laid over the face.
    return c;
}

// ---- clothes -------------------------------------------------------------------------------------

struct Outfit {
    // The torso takes main, the pattern takes second, and arm() uses sleeve alone. In the male
    // viking costume the sleeve has the value of kSkin1, so the arms look bare.
    Col main, second, sleeve;
    int pattern;  // 0 plain, 1 stripes, 2 tie, 3 collar, 4 dots, 5 dress, 6 overall
};

// Four outfits, repeating from style 5 on. The last field is the pattern that body() draws.
Outfit maleOutfit(int style) {
    switch ((style - 1) % 4) {
        case 0:
            return {rgb(0x4c8fe0), kWhite, rgb(0x4c8fe0), 0};
        case 1:
            return {rgb(0xeaf4ff), kRed, rgb(0xeaf4ff), 2};
        case 2:
            return {rgb(0x5dbb4c), kCream, rgb(0x5dbb4c), 1};
        default:
            return {rgb(0x566070), kWhite, rgb(0x566070), 3};
    }
}

Outfit femaleOutfit(int style) {
    static const Outfit list[14] = {
        {rgb(0xf58bb0), kWhite, rgb(0xf58bb0), 0},  {rgb(0xffd15c), rgb(0xf39a3b), rgb(0xffd15c), 1},
        {rgb(0x9d5cc9), kWhite, rgb(0x9d5cc9), 5},  {rgb(0x5ec8f0), kWhite, rgb(0x5ec8f0), 4},
        {rgb(0xe2453c), kWhite, rgb(0xe2453c), 5},  {kWhite, rgb(0x4c8fe0), kWhite, 3},
        {rgb(0x5dbb4c), kYellow, rgb(0x5dbb4c), 4}, {rgb(0x2e2a3a), kPink, rgb(0x2e2a3a), 5},
        {rgb(0xf39a3b), kCream, rgb(0xf39a3b), 1},  {rgb(0x4c8fe0), kWhite, rgb(0x4c8fe0), 6},
        {rgb(0xfde2ec), kRed, rgb(0xfde2ec), 4},    {rgb(0x2ec4c4), kWhite, rgb(0x2ec4c4), 5},
        {rgb(0x8a5a34), kCream, rgb(0x8a5a34), 3},  {rgb(0xc8447c), kGold, rgb(0xc8447c), 5},
    };
    // Styles count from 1, so style 1 reads entry 0 and style 15 would start again at the first.
    // The modulus has to match the length of the table.
    return list[(style - 1) % 14];
}

Canvas body(const Outfit& o, bool female) {
    Canvas c = part();
    c.round(27, 42, 14, 15, 3, o.main);
    // The flared skirt belongs to women only. It widens from the waist to 24..44 at y = 60, past
    // the torso, which ends at y = 57. A male outfit with pattern 5, such as the ninja costume,
    // gets just the belt below.
    if (female && o.pattern == 5) c.poly({{27, 50}, {41, 50}, {44, 60}, {24, 60}}, o.main);
    switch (o.pattern) {
        case 1:
            // Stripes at y = 45, 49 and 53, each 2 high, so the last one ends at 55 and stays
            // inside the torso.
            for (int y = 45; y < 56; y += 4) c.rect(27, y, 14, 2, o.second);
            break;
        case 2:
            c.poly({{32, 42}, {35, 42}, {34.5f, 52}, {33.5f, 54}, {32.5f, 52}}, o.second);
            break;
        case 3:
            c.poly({{30, 42}, {33.5f, 47}, {37, 42}}, o.second);
            c.rect(33, 47, 1, 9, shade(o.main, 0.7f));
            break;
        case 4:
            // Two rows of three dots: i = 4 lands in column 1 of row 1, at (34, 51).
            for (int i = 0; i < 6; ++i) c.circle(29 + (i % 3) * 5, 46 + (i / 3) * 5, 1, o.second);
            break;
        case 5:
            c.rect(27, 49, 14, 2, o.second);
            break;
        case 6:
            c.rect(29, 46, 10, 10, o.second);
            c.rect(29, 42, 2, 5, o.second);
            c.rect(37, 42, 2, 5, o.second);
            break;
        // Plain outfits get a darker neckline in place of a pattern.
        default:
            c.rect(30, 42, 8, 2, shade(o.main, 0.8f));
            break;
    }
    return finish(c);
}

// The arm hangs straight down from its shoulder: x is that joint's own x, so turning the picture
// about the joint swings the arm without shifting it. The near arm is the left one. The far arm is
// drawn darker, sleeve and skin alike, which sets it back behind the body.
Canvas arm(const Outfit& o, int skin, bool nearSide) {
    Canvas c = part();
    float x = nearSide ? 38 : 33;
    Col sl = nearSide ? o.sleeve : shade(o.sleeve, 0.82f);
    c.round(x - 2.5f, 42, 5, 9, 2, sl);
    // The forearm starts at y = 50 while the sleeve ends at 51, so no gap opens between them; the
    // hand overlaps the forearm in the same way.
    c.rect(x - 2, 50, 4, 4, nearSide ? skinOf(skin) : shade(skinOf(skin), 0.9f));
    c.circle(x, 55, 2.5f, nearSide ? skinOf(skin) : shade(skinOf(skin), 0.9f));
    return finish(c);
}

struct Legs {
    Col trousers, shoe;
    // When this is set, leg() takes the skin tone and ignores trousers, which is why the bare
    // entries leave that colour at its default.
    bool bare;
};

Legs maleLegs(int style) {
    switch ((style - 1) % 4) {
        case 0:
            return {rgb(0x3a5a9a), rgb(0x5a3a22), false};
        case 1:
            return {rgb(0xd8b880), rgb(0x3a2a22), false};
        case 2:
            return {rgb(0x2e2a3a), rgb(0x2e2a3a), false};
        default:
            return {rgb(0x7a8494), kWhite, false};
    }
}

// Entries 2 and 5 are the bare ones, so their pictures differ between the two skins; the trousered
// ones look the same for both.
Legs femaleLegs(int style) {
    switch ((style - 1) % 6) {
        case 0:
            return {rgb(0x3a5a9a), kWhite, false};
        case 1:
            return {rgb(0xf58bb0), kWhite, false};
        case 2:
            return {Col{}, kRed, true};
        case 3:
            return {rgb(0x2e2a3a), rgb(0x2e2a3a), false};
        case 4:
            return {kWhite, rgb(0x8a5a34), false};
        default:
            return {Col{}, rgb(0x4c8fe0), true};
    }
}

Canvas leg(const Legs& l, int skin, bool nearSide) {
    Canvas c = part();
    // As with the arms, x is the joint's own x. The leg starts at y = 48, 2 above the hip, and the
    // body is laid over that end, so a turned leg stays joined to the torso.
    float x = nearSide ? 37 : 33;
    Col t = l.bare ? skinOf(skin) : l.trousers;
    if (!nearSide) t = shade(t, 0.82f);
    c.rect(x - 2.5f, 48, 5, 14, t);
    Col s = nearSide ? l.shoe : shade(l.shoe, 0.85f);
    // The shoe runs from x - 6 to x + 3, so the toe points left, the way the figure faces.
    c.round(x - 6, 61, 9, 4, 2, s);
    return finish(c);
}

// ---- premium costumes -----------------------------------------------------------------------------

struct Costume {
    Outfit outfit;
    Legs legs;
};

// The outfit and legs of costume k, which is the style number minus 10000. Numbers past the listed
// cases fall to the default, the ninja. The matching headgear and face are chosen by the same k in
// costumeHair() and costumeNoseMouth(), so the three must be changed together.
Costume costumeOf(bool female, int k) {
    if (!female) {
        switch (k) {
            case 0:
                return {{rgb(0xc8283a), rgb(0xf7c948), rgb(0xc8283a), 3}, {rgb(0xc8283a), kGold, false}};
            case 1:
                return {{rgb(0x8a5a34), rgb(0x5a3a22), rgb(0xf7cfa8), 6},
                        {rgb(0x6a4a3a), rgb(0x4a2a1a), false}};
            case 2:
                return {{rgb(0xc9d2de), rgb(0x8d9aab), rgb(0xc9d2de), 1},
                        {rgb(0xb0b8c8), rgb(0x8d9aab), false}};
            case 3:
                return {{kWhite, kRed, kWhite, 3}, {rgb(0x2e2a3a), rgb(0x2e2a3a), false}};
            default:
                return {{rgb(0x26243a), rgb(0x8a2a3a), rgb(0x26243a), 5},
                        {rgb(0x26243a), rgb(0x26243a), false}};
        }
    }
    switch (k) {
        case 0:
            return {{rgb(0x7a3f9a), kGold, rgb(0x7a3f9a), 5}, {rgb(0x7a3f9a), kGold, false}};
        case 1:
            return {{rgb(0x2f4f8f), kRed, rgb(0x2f4f8f), 3}, {Col{}, rgb(0x2f4f8f), true}};
        case 2:
            return {{rgb(0x8a5a34), rgb(0xd8c39a), rgb(0x8a5a34), 6}, {rgb(0x6a4a3a), rgb(0x4a2a1a), false}};
        case 3:
            return {{rgb(0xffb0d0), kWhite, rgb(0xffb0d0), 6}, {rgb(0xffb0d0), kWhite, false}};
        default:
            return {{rgb(0x4a2a6a), rgb(0xf58bb0), rgb(0x4a2a6a), 5}, {rgb(0x4a2a6a), rgb(0x2e2a3a), false}};
    }
}

// Headgear replaces the hair picture, so a costume that shows hair has to draw it here first and
// put the crown, cap or ears on top.
Canvas costumeHair(bool female, int k) {
    Canvas c = part();
    switch (k) {
        case 0:  // crown (king) / tiara and golden hair (queen)
            if (female) {
                cap(c, rgb(0xe8c060));
                c.rect(38, 24, 9, 24, rgb(0xe8c060));
                c.poly({{25, 18}, {29, 12}, {33, 8}, {37, 12}, {41, 18}}, kGold);
                c.circle(33, 13, 1.5f, kRed);
            } else {
                cap(c, kHairCols[1]);
                c.rect(22, 12, 22, 8, kGold);
                for (int i = 0; i < 4; ++i)
                    c.poly({{22.0f + i * 7, 12}, {25.0f + i * 7, 5}, {28.0f + i * 7, 12}}, kGold);
                c.circle(33, 16, 2, kRed);
            }
            break;
        case 1:
            if (female) {  // flight attendant: bun and cap
                cap(c, kHairCols[0]);
                c.circle(45, 30, 5, kHairCols[0]);
                c.round(25, 14, 16, 7, 2, rgb(0x2f4f8f));
                c.rect(25, 19, 16, 2, kGold);
                break;
            }
            // The viking helmet belongs to male costume 1 and female costume 2. The man falls
            // through from here and fails the k == 2 test; the woman enters at case 2 and fails
            // the !female test. The male costume 2 stops at the knight helmet.
            [[fallthrough]];
        case 2:
            if (k == 2 && !female) {  // knight helmet with plume
                c.pie(33, 31, 13, 180, 360, kSilver);
                c.rect(20, 30, 26, 6, kSilver);
                c.rect(20, 30, 12, 3, rgb(0x2e2a3a));
                c.ellipse(40, 14, 8, 4, kRed);
                break;
            }
            // viking helmet with horns (and braids for her)
            c.pie(33, 28, 13, 180, 360, rgb(0x8d9aab));
            c.rect(20, 26, 26, 3, rgb(0x6a7688));
            c.poly({{21, 22}, {12, 8}, {16, 22}}, kCream);
            c.poly({{45, 22}, {54, 8}, {50, 22}}, kCream);
            // Four braid circles on each side, 5 apart, run from y = 32 down to y = 47.
            if (female)
                for (int i = 0; i < 4; ++i) {
                    c.circle(45, 32 + i * 5, 3, rgb(0xc8642a));
                    c.circle(21, 32 + i * 5, 2.5f, rgb(0xc8642a));
                }
            break;
        case 3:
            if (female) {  // bunny ears
                cap(c, rgb(0xf2d0a0));
                c.ellipse(27, 8, 4, 10, kWhite);
                c.ellipse(39, 8, 4, 10, kWhite);
                c.ellipse(27, 9, 2, 7, kPink);
                c.ellipse(39, 9, 2, 7, kPink);
            } else {  // chef's hat
                c.rect(24, 14, 18, 8, kWhite);
                c.circle(26, 10, 6, kWhite);
                c.circle(33, 8, 7, kWhite);
                c.circle(40, 10, 6, kWhite);
                c.rect(23, 20, 20, 3, rgb(0xe6e6ee));
            }
            break;
        default: {  // ninja hood, eyes left open
            Col hood = female ? rgb(0x4a2a6a) : rgb(0x26243a);
            c.ellipse(33, 30, 13, 13.5f, hood);
            c.ellipse(33, 29, 2, 2, Col{});
            // The slot is drawn on a canvas of its own and serves as a mask: where it has alpha,
            // the hood's pixel is replaced by an empty one, so the head below shows through. It
            // spans x 22 to 38 and y 28 to 34, which takes in both eyes at x = 27 and 35.
            Canvas slot = part();
            slot.rect(22, 28, 16, 6, kWhite);
            for (int y = 0; y < kPartH; ++y)
                for (int x = 0; x < kPartW; ++x)
                    if (slot.get(x, y).a) c.set(x, y, Col{});
            c.rect(40, 20, 8, 2, female ? kPink : kRed);
            c.line(47, 21, 52, 26, 2, female ? kPink : kRed);
            break;
        }
    }
    return finish(c);
}

Canvas costumeNoseMouth(bool female, int k) {
    // The mask has the hood's colour and stands in place of the face marks; like them it has no
    // outline.
    if (k == 4) {  // ninja mask hides nose and mouth
        Canvas c = part();
        c.ellipse(32, 38, 11, 6, female ? rgb(0x4a2a6a) : rgb(0x26243a));
        return c;
    }
    // Women use styles 1, 4, 7 and 10, which keep nose 0 and give mouth k. Men use style 2
    // throughout, which has no facial hair, so the beards and moustaches below are the costume's
    // own.
    Canvas c = noseMouth(female ? 1 + k * 3 : 2, female);
    if (!female && k == 0) {
        c.pie(31, 37, 10, 0, 180, rgb(0xe8e0d8));
        c.poly({{22, 35}, {34, 35}, {35, 38}, {21, 38}}, rgb(0xe8e0d8));
    }
    if (!female && k == 1) c.pie(31, 37, 10, 0, 180, rgb(0xc8642a));
    if (!female && k == 3) c.poly({{21, 35}, {33, 35}, {36, 38}, {18, 37}}, kHairCols[0]);
    return c;
}

// Draws one sheet. The picture names are built from sex, skin, part and style number.
void drawSet(Sink& sink, bool female) {
    const std::string p = female ? "female" : "male";
    // These counts belong to the drawing functions: 18 and 14 hairs match their switches, and 18
    // and 24 faces match the nose and mouth combinations. Raising a count alone only repeats old
    // pictures, because the style numbers wrap there.
    const int heads = female ? 20 : 12, hairs = female ? 18 : 14, faces = female ? 18 : 24;
    const int clothes = female ? 14 : 4, legs = female ? 6 : 4;
    sink.beginSheet(p, true);  // the parts share one canvas and cover little of it
    sink.family(p + " heads (skin 1, skin 2)");
    for (int skin = 1; skin <= 2; ++skin)
        for (int s = 1; s <= heads; ++s)
            sink.put(p + "_" + std::to_string(skin) + "_head_" + std::to_string(s) + ".png",
                     head(skin, s, female));
    // Hair and face marks do not depend on the skin, so they are drawn once and their names carry
    // no skin number.
    sink.family(p + " hair");
    for (int s = 1; s <= hairs; ++s)
        sink.put(p + "_hair_" + std::to_string(s) + ".png", female ? femaleHair(s) : maleHair(s));
    sink.family(p + " nose and mouth");
    for (int s = 1; s <= faces; ++s)
        sink.put(p + "_nose_mouth_" + std::to_string(s) + ".png", noseMouth(s, female));
    sink.family(p + " clothes (body, left arm, right arm)");
    for (int skin = 1; skin <= 2; ++skin)
        for (int s = 1; s <= clothes; ++s) {
            // The outfit is the same for both skins, and so is the body picture, but each skin
            // gets a full set of names. Only the arms really differ, by their hands and forearms.
            Outfit o = female ? femaleOutfit(s) : maleOutfit(s);
            std::string mid = "_" + std::to_string(skin) + "_";
            sink.put(p + mid + "body_" + std::to_string(s) + ".png", body(o, female));
            sink.put(p + mid + "larm_" + std::to_string(s) + ".png", arm(o, skin, true));
            sink.put(p + mid + "rarm_" + std::to_string(s) + ".png", arm(o, skin, false));
        }
    sink.family(p + " legs (left, right)");
    for (int skin = 1; skin <= 2; ++skin)
        for (int s = 1; s <= legs; ++s) {
            Legs l = female ? femaleLegs(s) : maleLegs(s);
            std::string mid = "_" + std::to_string(skin) + "_";
            sink.put(p + mid + "lfoot_" + std::to_string(s) + ".png", leg(l, skin, true));
            sink.put(p + mid + "rfoot_" + std::to_string(s) + ".png", leg(l, skin, false));
        }
    sink.family(p + " costumes 10000..10004");
    // Costumes exist for skin 1 only. The five of them use heads 1, 2, 3, 4 and 1 again (1 + k %
    // 4), and drawFigure() repeats that formula, so both have to change together.
    for (int k = 0; k < 5; ++k) {
        std::string n = std::to_string(10000 + k);
        Costume cos = costumeOf(female, k);
        sink.put(p + "_1_head_" + n + ".png", head(1, 1 + k % 4, female));
        sink.put(p + "_hair_" + n + ".png", costumeHair(female, k));
        sink.put(p + "_nose_mouth_" + n + ".png", costumeNoseMouth(female, k));
        sink.put(p + "_1_body_" + n + ".png", body(cos.outfit, female));
        sink.put(p + "_1_larm_" + n + ".png", arm(cos.outfit, 1, true));
        sink.put(p + "_1_rarm_" + n + ".png", arm(cos.outfit, 1, false));
        sink.put(p + "_1_lfoot_" + n + ".png", leg(cos.legs, 1, true));
        sink.put(p + "_1_rfoot_" + n + ".png", leg(cos.legs, 1, false));
    }
}

}  // namespace

Canvas drawFigure(bool female, int skin, int headStyle, int hair, int face, int clothes, int legsStyle,
                  float swing) {
    Canvas out = part();
    // A clothes number from 10000 up selects a whole costume: 10003 gives k = 3 and head 4. The
    // arguments for head, hair, face and legs are then ignored, while skin still colours the head,
    // arms and any bare legs.
    bool costume = clothes >= 10000;
    int k = clothes - 10000;
    Outfit o = costume ? costumeOf(female, k).outfit : female ? femaleOutfit(clothes) : maleOutfit(clothes);
    Legs l = costume ? costumeOf(female, k).legs : female ? femaleLegs(legsStyle) : maleLegs(legsStyle);
    // The head is put together on its own canvas, face marks first and hair or headgear last, so a
    // fringe or hood covers what lies below it. It then goes onto the figure as one layer.
    Canvas h = head(skin, costume ? 1 + k % 4 : headStyle, female);
    h.blit(costume ? costumeNoseMouth(female, k) : noseMouth(face, female), 0, 0);
    h.blit(costume ? costumeHair(female, k) : female ? femaleHair(hair) : maleHair(hair), 0, 0);
    // back to front, limbs turned about their joints
    out.blitRotated(arm(o, skin, false), kRightShoulder.x, kRightShoulder.y, swing, kRightShoulder.x,
                    kRightShoulder.y);
    // The pivot and the target are the same point, so the joint stays in place. Right limbs turn
    // by swing and left ones by -swing, which spreads each pair apart; a swing of 0 leaves them
    // hanging as drawn.
    out.blitRotated(leg(l, skin, false), kRightHip.x, kRightHip.y, swing, kRightHip.x, kRightHip.y);
    out.blitRotated(leg(l, skin, true), kLeftHip.x, kLeftHip.y, -swing, kLeftHip.x, kLeftHip.y);
    out.blit(body(o, female), 0, 0);
    out.blit(h, 0, 0);
    // The near arm comes last, so it passes in front of the body and the head.
    out.blitRotated(arm(o, skin, true), kLeftShoulder.x, kLeftShoulder.y, -swing, kLeftShoulder.x,
                    kLeftShoulder.y);
    return out;
}

void drawPeopleSheets(Sink& sink) {
    drawSet(sink, false);
    drawSet(sink, true);
}

}  // namespace artgen
