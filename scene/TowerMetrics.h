#pragma once

// Layout lengths of the tower, in points at layout scale `s` (1 on the 320 x 480 reference
// screen). The application fixes them at launch; the tower scene and every floor view keep a copy.
struct TowerMetrics {
    float s = 1;             // layout scale: every layout length is multiplied by it
    float baseHeight = 40;   // ground line: bottom of the lobby in the tower layer
    float shopWidth = 254;   // width of a floor's room (hit areas)
    float shopHeight = 132;  // height of one floor
    float avatarY = 24;      // baseline of figures standing in a floor
    float origX = 0;         // left edge of the tower (the elevator shaft starts here)

    // Bottom of floor `index` (0-based, bottom first) in the tower layer.
    float floorY(int index) const { return shopHeight * (index + 1) + baseHeight; }
    // Left edge of the rooms, right of the shaft.
    float roomX() const { return origX + 66 * s; }
};
