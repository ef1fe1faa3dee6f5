#pragma once

#include <array>
#include <cstdint>
#include <string>

// One catalogue row: a kind of floor with its name, products and picture names.
// Product names are empty strings for apartments (they have no products); the product image
// names exist for every row.
struct ShopObjectDef {
    int32_t genre = 0;
    int32_t typeInGenre = 0;
    int32_t forSale = 0;  // 0 = bought with coins, 1 = special floor bought with bucks
    std::string name;
    std::string upImage;
    std::array<std::string, 4> wallImages;
    std::array<std::string, 3> productNames;
    std::array<std::string, 3> productImages;

    bool hasProductNames() const { return !productNames[0].empty(); }
};
