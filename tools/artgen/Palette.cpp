/*
 * Turns a genre and type into a colour; a genre outside 1..6 gives grey, a negative type the plain
 * base.
 */
#include "tools/artgen/Palette.h"

namespace artgen {

Col genreColour(int genre, int type) {
    static const uint32_t base[7] = {0x9aa0a8, 0xe8b46e, 0xf06c9b, 0x5dbb4c, 0x4c8fe0, 0xf39a3b, 0x9d5cc9};
    Col c = rgb(base[(genre >= 1 && genre <= 6) ? genre : 0]);
    if (type < 0) return c;
    static const float steps[5] = {1.0f, 1.18f, 0.88f, 1.3f, 0.95f};
    return shade(c, steps[type % 5]);
}

}  // namespace artgen
