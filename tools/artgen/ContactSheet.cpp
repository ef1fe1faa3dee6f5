// One overview picture of everything drawn: a small tower built from the parts, walking figures,
// then every family of pictures at half size with its title.
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/artgen/FloorArt.h"
#include "tools/artgen/Generators.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/PeopleArt.h"
#include "tools/artgen/Png.h"

namespace artgen {

namespace {

constexpr int kSheetW = 2000;
constexpr int kGap = 6;

// Searches the whole gallery in order and returns the first match. The pointer refers to the
// sink's own picture, so it is usable only while the gallery stays unchanged.
const Canvas* find(const Sink& sink, const std::string& name) {
    for (const auto& f : sink.gallery())
        for (const auto& [n, img] : f.items)
            if (n == name) return &img;
    return nullptr;
}

// Without a font, or when rendering yields nothing, a single transparent pixel stands in, so the
// layout goes on without titles.
Canvas label(TTF_Font* font, const std::string& text) {
    Canvas out =
        font ? takeSurface(TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{40, 30, 50, 255})) : Canvas();
    return out.empty() ? Canvas(1, 1) : out;
}

// A three-floor tower with lobby, roof, car and residents, put together the way the game places them.
Canvas towerMock(const Sink& sink) {
    // Four storeys of 132, a roof of 96, 40 below ground and 20 of free sky: 684 pixels high,
    // which puts ground at 644 and the roof's top at 20.
    Canvas c(340, 132 * 4 + 96 + 40 + 20);
    c.vgrad(0, 0, c.width(), c.height(), rgb(0x8fd0f5), rgb(0xd8f0ff));
    const int ground = c.height() - 40;
    auto put = [&](const std::string& n, int x, int yTop) {
        if (const Canvas* img = find(sink, n)) c.blit(*img, x, yTop);
    };
    put("towerbottom.png", 0, ground);
    const int floorsAbove = 3;
    const int types[3][2] = {{5, 2}, {1, 4}, {3, 1}};
    for (int i = -1; i < floorsAbove; ++i) {
        // i = -1 is the lobby. Its top is at 644 - 132 = 512, the first floor's at 380 and the
        // third's at 116.
        int top = ground - 132 * (i + 2);
        if (i < 0) {
            put("floorleft.png", 0, top);
            put("wall_2_2.png", 52, top);
            put("lobby.png", 66, top);
            put("wall_2_3.png", 312, top);
            put("lobbytop.png", 0, top);
            put("elevtag.png", 2, top + 132 - 37 - 48);
            continue;
        }
        int g = types[i][0], t = types[i][1];
        std::string gs = std::to_string(g);
        put("floorleft.png", -1, top);
        put("elevtag.png", 2, top + 132 - 37 - 48);
        put("wall_" + gs + "_2.png", 51, top);
        put(gs + "_" + std::to_string(t) + "_up.png", 66, top);
        put("wall_" + gs + "_3.png", 66 + 246, top);
        put("wall_" + gs + "_1.png", 0, top);
        put("shop-status-background.png", 66 + 220 - 20, top + 132 - 80 - 20);
    }
    put("roof.png", 0, ground - 132 * (floorsAbove + 1) - 96);
    auto figure = [&](const Canvas& fig, float ox, float floorBottom) {
        // Places the figure by its point (32, 40): after scaling by 0.86 that point lands on ox
        // and 24 pixels above floorBottom.
        c.blitScaled(fig, ox - 32 * 0.86f, floorBottom - 24 - 40 * 0.86f, 0.86f);
    };
    const int floor0 = ground - 132;
    if (const Canvas* car = find(sink, "elevator_3.png"))
        c.blit(*car, 29 - car->width() / 2, floor0 + 19 - car->height());
    figure(drawFigure(false, 1, 2, 3, 5, 3, 2), 29 - 3, floor0 + 24 - 42);
    figure(drawFigure(true, 1, 3, 2, 4, 5, 2, 10), 66 + 60, floor0 - 132);
    figure(drawFigure(false, 2, 5, 7, 14, 2, 1, -10), 66 + 130, floor0);
    figure(drawFigure(true, 2, 9, 6, 8, 9, 3), 66 + 90, floor0 - 264);
    return c;
}

}  // namespace

bool writeContactSheet(const Sink& sink, const std::string& file) {
    TTF_Init();
    // A font that cannot be opened leaves a null pointer; label() copes with it, and the close at
    // the end is guarded.
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 18);

    // rows are laid out first, then drawn on one canvas of the final height
    struct Item {
        // Set for pictures borrowed from the sink, null when the item holds its own in the next
        // field. Borrowing avoids copying the whole gallery.
        const Canvas* img;
        Canvas own;
        int x, y;
    };
    std::vector<Item> items;
    int y = kGap, x = kGap, rowH = 0;
    // Closes the row and moves down by its tallest item. On an empty row it only adds one more
    // gap, which sets the families apart.
    auto newRow = [&]() {
        y += rowH + kGap;
        x = kGap;
        rowH = 0;
    };
    auto add = [&](Canvas img) {
        if (x + img.width() > kSheetW - kGap) newRow();
        items.push_back({nullptr, std::move(img), x, y});
        // img has been moved from by now, so the size is read from the stored item.
        x += items.back().own.width() + kGap;
        rowH = std::max(rowH, items.back().own.height());
    };
    auto addRef = [&](const Canvas& img) {
        if (x + img.width() > kSheetW - kGap) newRow();
        items.push_back({&img, Canvas(), x, y});
        x += img.width() + kGap;
        rowH = std::max(rowH, img.height());
    };

    add(label(font, "tower as placed in the game: lobby, three floors, roof, car, residents"));
    newRow();
    add(towerMock(sink));
    // walking figures: every costume and a spread of looks, in three swing phases
    for (int sex = 0; sex < 2; ++sex)
        for (int i = 0; i < 12; ++i) {
            // The first five use the numbers from 10000 up; the others step through the looks,
            // with the remainders keeping each number in its range. i % 3 - 1 gives swings of -20,
            // 0 and 20 degrees.
            Canvas f =
                i < 5 ? drawFigure(sex, 1, 1, 1, 1, 10000 + i, 1, float((i % 3) - 1) * 20)
                      : drawFigure(sex, 1 + i % 2, 1 + i * 3 % (sex ? 20 : 12), 1 + i * 5 % (sex ? 18 : 14),
                                   1 + i * 7 % (sex ? 18 : 24), 1 + i % (sex ? 14 : 4), 1 + i % (sex ? 6 : 4),
                                   float((i % 3) - 1) * 20);
            add(f.scaled2());
        }
    newRow();
    for (const auto& fam : sink.gallery()) {
        newRow();
        add(label(font, fam.title + "  (" + std::to_string(fam.items.size()) + ")"));
        newRow();
        for (const auto& [n, img] : fam.items) addRef(img);
    }
    newRow();

    // The last newRow() has moved y below the final row, so y is the height needed.
    Canvas sheet(kSheetW, y);
    sheet.clear(rgb(0xf4efe6));
    for (int yy = 0; yy < sheet.height(); yy += 16)
        for (int xx = (yy / 16) % 2 * 16; xx < sheet.width(); xx += 32)
            sheet.rect(xx, yy, 16, 16, rgb(0xebe4d8));
    for (const Item& it : items) sheet.blit(it.img ? *it.img : it.own, it.x, it.y);
    if (font) TTF_CloseFont(font);
    TTF_Quit();
    bool ok = savePng(sheet, file);
    if (ok) std::printf("artgen: contact sheet %s (%dx%d)\n", file.c_str(), sheet.width(), sheet.height());
    return ok;
}

}  // namespace artgen
