#pragma once

#include "tools/artgen/Palette.h"
#include "tools/artgen/RoomKit.h"

namespace artgen {

// The three layers of one floor picture: the room shell, the outlined furniture and the product
// pictures (which carry their own outline).
struct Room {
    Canvas base{room::kW, room::kH};
    Canvas furn{room::kW, room::kH};
    Canvas items{room::kW, room::kH};
    Canvas p[3];
    Col theme;

    Canvas compose() {
        room::settle(base, furn);
        base.blit(items, 0, 0);
        // keep the edges crisp where the header and the side walls meet the room
        base.rect(0, 0, room::kW, 1, shade(theme, 0.6f));
        return base;
    }
};

// A counter with a till and one product on it, standing at x.
inline void till(Room& r, int x, int w, Col wood, const Canvas& item) {
    room::counter(r.furn, x, w, 30, shade(r.theme, 0.85f), wood);
    room::register_(r.furn, x + w - 22, room::kStand - 30);
    room::standOn(r.items, item, x + 12, room::kStand - 29, 0.3f);
}

// A wall shelf holding the three products.
inline void productShelf(Room& r, int x, int y, int w, Col wood, int first = 0) {
    const Canvas row[3] = {r.p[first % 3], r.p[(first + 1) % 3], r.p[(first + 2) % 3]};
    room::shelfWithItems(r.items, x, y, w, row, 3, 0.36f, wood);
    room::shelf(r.furn, x, y, w, wood);
}

// The fun, service, restaurant and retail floors (genres 3..6).
void drawShopFloor(Room& r, int genre, int type);

}  // namespace artgen
