/*
 * Checks how a floor's door number and one random draw fix its revenue factor, and how the periods
 * and prices of its three slots follow from that factor. The shops are made without a world; a
 * scripted random source supplies the draws, so the choice of factor is repeatable. Genre, type,
 * def and door are set before the set-up call, which fills the slots from them.
 */
#include <set>

#include "engine/base/Random.h"
#include "world_test_support.h"

namespace {

class ShopProducts : public WorldTest {};

struct FactorCase {
    int32_t door;
    std::set<int32_t> factors;
};

// Every residue of the draw is tried, so the set seen is exactly the set the door allows.
TEST_F(ShopProducts, RevenueFactorByDoorOverManyDraws) {
    // The sets are windows on one rising list from 5 to 180. Doors 0, 2 and 3 choose among its
    // first three entries, doors 4 and 7 among seven starting at 15, doors 8 and 30 among the last
    // seven. Door 1 is pinned to the first entry.
    const FactorCase cases[] = {
        {0, {5, 15, 20}},
        {1, {5}},
        {2, {5, 15, 20}},
        {3, {5, 15, 20}},
        {4, {15, 20, 30, 45, 55, 60, 75}},
        {7, {15, 20, 30, 45, 55, 60, 75}},
        {8, {60, 75, 90, 100, 120, 150, 180}},
        {30, {60, 75, 90, 100, 120, 150, 180}},
    };
    std::vector<uint32_t> draws;
    // The product wraps modulo 2^32, which is well defined for unsigned values.
    for (uint32_t r = 0; r < 210; ++r) draws.push_back(r * 2654435761u);  // spread, covers all mod 3 and 7
    engine::ScriptedRandom random(draws);
    for (const auto& c : cases) {
        TarnShop* shop = TarnShop::create();
        shop->setShopGenre(ShopGenreRetail);
        shop->setDoorNumber(c.door);
        std::set<int32_t> seen;
        for (int i = 0; i < 210; ++i) {
            shop->setUpProductBasedOnDoorNumber();
            seen.insert(shop->getProductRevenueFactor());
        }
        EXPECT_EQ(seen, c.factors) << "door " << c.door;
    }
}

TEST_F(ShopProducts, SlotsStandOneTwoFourAndTakeTheRowNames) {
    struct Case {
        uint32_t draw;  // door 8: index 6 + draw mod 7
        int32_t factor;
        // Prepare minutes are the factor times 1, 2 and 4, selling takes twice as long, and the
        // price is 30 coins per prepare minute: factor 180 gives slot 2 720 minutes and 21600
        // coins.
        int32_t prepare[3], sell[3], price[3];
    };
    const Case cases[] = {
        {0, 60, {60, 120, 240}, {120, 240, 480}, {1800, 3600, 7200}},
        {6, 180, {180, 360, 720}, {360, 720, 1440}, {5400, 10800, 21600}},
    };
    for (const auto& c : cases) {
        engine::ScriptedRandom random({c.draw});
        TarnShop* shop = TarnShop::create();
        shop->setShopGenre(ShopGenreRestaurant);
        shop->setShopTypeInGenre(1);
        shop->setDef(ObjectDefs::sharedObjectDefs()->getShopObjectDefByGenreAndShopTypeInGenre(5, 1));
        shop->setDoorNumber(8);
        shop->setUpProductBasedOnDoorNumber();
        ASSERT_EQ(shop->getProductRevenueFactor(), c.factor);
        // Asserted, not expected, because the loop below indexes three slots.
        ASSERT_EQ(shop->getProducts().size(), 3u);
        for (int k = 0; k < 3; ++k) {
            const TarnProduct* p = shop->getProducts()[k].get();
            EXPECT_EQ(p->getProductOrderID(), k + 1);
            EXPECT_EQ(p->getStatus(), ProductStatusEmpty);
            EXPECT_EQ(p->getPreparePeriod(), c.prepare[k]);
            EXPECT_EQ(p->getSellPeriod(), c.sell[k]);
            EXPECT_EQ(p->getPrice(), c.price[k]);
        }
        EXPECT_EQ(shop->getProducts()[1]->getName(), "Ramen");
        EXPECT_EQ(shop->getProducts()[2]->getImageFile(), "product_5_2_3.png");
    }
    // Door 1 is fixed at the smallest factor: 5, 10, 20 minutes; 150, 300, 600 coins.
    TarnShop* first = TarnShop::create();
    // No script is active here and none is needed, since door 1 allows a single factor.
    first->setDoorNumber(1);
    first->setUpProductBasedOnDoorNumber();
    EXPECT_EQ(first->getProducts()[2]->getPreparePeriod(), 20);
    EXPECT_EQ(first->getProducts()[0]->getSellPeriod(), 10);
    EXPECT_EQ(first->getProducts()[1]->getPrice(), 300);
}

}  // namespace
