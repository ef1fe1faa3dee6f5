#pragma once

#include <cstdint>

// Kind of floor. 1 is the apartment; 2..6 are the commercial genres (a person's skill for genre g
// sits at index g - 2).
enum ShopGenre : int32_t {
    ShopGenreApartment = 1,
    ShopGenreApparel = 2,
    ShopGenreEntertainment = 3,
    ShopGenreService = 4,
    ShopGenreRestaurant = 5,
    ShopGenreRetail = 6,
};

inline bool isCommercialGenre(int32_t genre) {
    return genre >= ShopGenreApparel && genre <= ShopGenreRetail;
}
