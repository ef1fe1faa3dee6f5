/*
 * Checks the shop catalogue held by the shared ObjectDefs: its counters, row order, lookups, names
 * and promotion texts. Genres count from 1 and types within a genre from 0, and the rows lie genre
 * after genre in one list. The counters are globals filled when defs() is first called, so a test
 * that reads them calls defs() first and does not depend on another test having run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "model/ObjectDefs.h"

namespace {

ObjectDefs* defs() {
    return ObjectDefs::sharedObjectDefs();
}

TEST(Catalogue, CountersAfterStartUp) {
    defs();
    defs();  // building happens once; a second call must not count the rows again
    EXPECT_EQ(TOTAL_SHOP_COUNT, 65);
    EXPECT_EQ(TOTAL_SHOP_NORMAL_COUNT, 59);
    EXPECT_EQ(TOTAL_SHOP_FOR_SALE_COUNT, 6);
    // Entry g belongs to genre g + 1. In each genre, normal and for-sale floors add up to the full
    // count, as 22 + 4 = 26 for genre 1.
    const int32_t perGenre[6] = {26, 8, 8, 7, 7, 9};
    const int32_t normal[6] = {22, 8, 7, 7, 7, 8};
    const int32_t forSale[6] = {4, 0, 1, 0, 0, 1};
    // Each entry is the sum of the counts before it: genre 4 starts at 26 + 8 + 8 = 42.
    const int32_t first[6] = {0, 26, 34, 42, 49, 56};
    for (int g = 0; g < 6; ++g) {
        EXPECT_EQ(SHOP_COUNT_EACH_GERNE[g], perGenre[g]) << "genre " << g + 1;
        EXPECT_EQ(NORMAL_SHOP_COUNT_EACH_GERNE[g], normal[g]) << "genre " << g + 1;
        EXPECT_EQ(FORSALE_SHOP_COUNT_EACH_GERNE[g], forSale[g]) << "genre " << g + 1;
        EXPECT_EQ(defs()->genreFirstIndex(g + 1), first[g]) << "genre " << g + 1;
    }
}

TEST(Catalogue, RowsAreGroupedAndEveryPairIsFoundByBothLookups) {
    defs();  // the counters are filled by the first call
    // The loop below is bounded by this counter; were it 0, the test would pass without looking at
    // a row.
    ASSERT_EQ(TOTAL_SHOP_COUNT, 65);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < TOTAL_SHOP_COUNT; ++i) {
        const ShopObjectDef& row = defs()->rowAt(i);
        if (i > 0) {
            const ShopObjectDef& prev = defs()->rowAt(i - 1);
            // The genre may not fall from row to row, and inside a genre the type rises by exactly
            // one, leaving no gaps.
            EXPECT_TRUE(row.genre > prev.genre ||
                        (row.genre == prev.genre && row.typeInGenre == prev.typeInGenre + 1))
                << "row " << i;
        }
        // insert() reports false for a pair already seen, so a duplicate row fails.
        EXPECT_TRUE(seen.insert({row.genre, row.typeInGenre}).second);
        // Compares addresses: both lookups must return the catalogue's own row, not an equal copy.
        EXPECT_EQ(defs()->getShopObjectDefByGenreAndShopTypeInGenre(row.genre, row.typeInGenre), &row);
        EXPECT_EQ(defs()->getShopObjectDefByGenreSlowAndShopTypeInGenre(row.genre, row.typeInGenre), &row);
        EXPECT_EQ(row.hasProductNames(), row.genre != ShopGenreApartment) << row.name;
    }
}

struct LookupCase {
    int genre;
    int type;
    const char* name;
    int forSale;
};

class CatalogueLookup : public ::testing::TestWithParam<LookupCase> {};

// A pair without a row yields row 0 and never null, so a caller cannot tell a bad pair from a
// request for genre 1, type 0.
TEST_P(CatalogueLookup, FindsTheRowOrFallsBackToRowZero) {
    const LookupCase& c = GetParam();
    const ShopObjectDef* fast = defs()->getShopObjectDefByGenreAndShopTypeInGenre(c.genre, c.type);
    const ShopObjectDef* slow = defs()->getShopObjectDefByGenreSlowAndShopTypeInGenre(c.genre, c.type);
    ASSERT_NE(fast, nullptr);
    EXPECT_EQ(fast, slow);
    EXPECT_EQ(fast->name, c.name);
    EXPECT_EQ(fast->forSale, c.forSale);
}

// The pairs just past a genre's end matter most. Genre 4 starts at row 42 and has 7 types, so type
// 7 without a range check would land on row 49, the first of genre 5.
INSTANTIATE_TEST_SUITE_P(
    Rows, CatalogueLookup,
    ::testing::Values(LookupCase{6, 8, "Music", 0}, LookupCase{1, 0, "Candy House", 0},
                      LookupCase{1, 15, "Rose House", 1}, LookupCase{1, 16, "Lodge House", 1},
                      LookupCase{1, 19, "Music House", 1}, LookupCase{1, 23, "Rural House", 1},
                      LookupCase{1, 25, "Shell House", 0}, LookupCase{3, 5, "Magic Shop", 1},
                      LookupCase{6, 7, "Toy Store", 1}, LookupCase{2, 2, "Hat", 0},
                      LookupCase{5, 0, "Ice Cream", 0}, LookupCase{4, 6, "Hospital", 0},
                      // Not in the catalogue: row 0.
                      LookupCase{1, 26, "Candy House", 0}, LookupCase{4, 7, "Candy House", 0},
                      LookupCase{0, 0, "Candy House", 0}, LookupCase{7, 0, "Candy House", 0},
                      LookupCase{-3, 2, "Candy House", 0}, LookupCase{2, -1, "Candy House", 0},
                      LookupCase{6, 1000000, "Candy House", 0}));

TEST(Catalogue, ImageAndProductNames) {
    const ShopObjectDef* sushi = defs()->getShopObjectDefByGenreAndShopTypeInGenre(ShopGenreRestaurant, 1);
    // Image names count types from 1, so type 1 becomes 2 here. Wall images carry only the genre
    // and their own number, so all types of a genre share them.
    EXPECT_EQ(sushi->upImage, "5_2_up.png");
    EXPECT_EQ(sushi->wallImages[0], "wall_5_1.png");
    EXPECT_EQ(sushi->wallImages[3], "wall_5_4.png");
    EXPECT_EQ(sushi->productImages[0], "product_5_2_1.png");
    EXPECT_EQ(sushi->productImages[2], "product_5_2_3.png");
    EXPECT_EQ(sushi->productNames[0], "Salmon Sushi");
    EXPECT_EQ(sushi->productNames[2], "Sake");

    const ShopObjectDef* house = defs()->getShopObjectDefByGenreAndShopTypeInGenre(ShopGenreApartment, 3);
    EXPECT_EQ(house->name, "Japan House");
    // Apartments have empty product names, yet their product image names are still filled in.
    EXPECT_EQ(house->productNames[1], "");
    EXPECT_EQ(house->productImages[1], "product_1_4_2.png");
}

TEST(Catalogue, GenreNames) {
    // Indexed by genre; the null entries at 0 and 7 stand for numbers just outside 1..6, which
    // must give null.
    const char* names[] = {nullptr,   "Apartment",  "Apparel", "Fun",
                           "Service", "Restaurant", "Retail",  nullptr};
    for (int g = 0; g <= 7; ++g) {
        const char* got = ObjectDefs::shopName4Gerne(g);
        if (!names[g]) {
            EXPECT_EQ(got, nullptr) << g;
        } else {
            ASSERT_NE(got, nullptr) << g;
            EXPECT_STREQ(got, names[g]);
        }
    }
}

TEST(Catalogue, EverySpecialFloorHasAPromotionAndNoOtherDoes) {
    defs();
    // As many texts as special floors: with the loop below finding one for each such floor, none
    // is left over for a pair the catalogue lacks.
    EXPECT_EQ(defs()->getSpecialShopPromoText().size(), 6u);
    for (int i = 0; i < TOTAL_SHOP_COUNT; ++i) {
        const ShopObjectDef& row = defs()->rowAt(i);
        EXPECT_EQ(defs()->promoTextFor(row.genre, row.typeInGenre) != nullptr, row.forSale == 1) << row.name;
    }
    EXPECT_STREQ(defs()->promoTextFor(6, 7), "Get this toy store to enjoy the endless fun of toys!");
}

}  // namespace
