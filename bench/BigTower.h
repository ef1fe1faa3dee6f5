// A large tower the game could have: 1000 floors, apartments and shops in turn, five residents in
// every apartment, three workers in every shop, looks and names from the generator.
#pragma once

#include <string>
#include <vector>

#include "engine/storage/FileUtils.h"
#include "model/TarnGenerator.h"
#include "model/TarnPerson.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnTransport.h"
#include "model/TarnWorld.h"

namespace bigtower {

// Builds a TarnWorld wholly in memory. A first pass makes the floors and hands them to the world;
// a second makes the residents and ties them to those floors by number, so a floor's index in the
// list, its shop ID and its door number must stay the same value. Both sides of each home or job
// link are written here: the ID on the person and the person's ID in the shop's list.
constexpr int kFloors = 1000;

inline engine::RefPtr<TarnWorld> build(int floors = kFloors) {
    // The generator reads its name lists from the assets on first use.
    if (engine::FileUtils::instance().getSearchPaths().empty())
        engine::FileUtils::instance().setSearchPaths({TOWER_ASSET_DIR});
    engine::RefPtr<TarnWorld> w = TarnWorld::create();
    w->setWorldDataVersion(1);
    w->setTotalCoins(1'000'000);
    w->setBestCarGrade(5);
    w->setCarDisplayGrade(3);
    w->setTransport(TarnTransport::create(3, 5));
    std::vector<engine::RefPtr<TarnShop>> shops;
    for (int i = 0; i < floors; ++i) {
        engine::RefPtr<TarnShop> s = TarnShop::create();
        const bool apartment = i % 2 == 0;
        s->setName(apartment ? "Candy House" : "Ice Cream");
        s->setShopGenre(apartment ? ShopGenreApartment : ShopGenreRestaurant);
        s->setShopID(i);
        s->setDoorNumber(i);
        // Even floors are apartments, so they get levels 0, 2, 4, 6 and 8, and shops the odd ones.
        s->setShopLevel(i % 10);
        s->setStatus(ShopStatusOpen);
        s->setStartTime(1'700'000'000 + i);
        s->setBuildPeriod(15 + i % 60);
        s->setProductRevenueFactor(90);
        std::vector<engine::RefPtr<TarnProduct>> products;
        for (int k = 1; k <= 3; ++k) {
            engine::RefPtr<TarnProduct> p = TarnProduct::create();
            p->setProductOrderID(k);
            p->setStatus(ProductStatusRestocking);
            p->setStartTime(1'700'000'000 + k);
            p->setPreparePeriod(90 * k);
            p->setSellPeriod(180 * k);
            p->setPrice(2700 * k);
            products.push_back(p);
        }
        s->setProducts(std::move(products));
        shops.push_back(s);
    }
    // Passed without a move because the next loop still reaches the same shop objects through this
    // vector.
    w->setShops(shops);
    std::vector<engine::RefPtr<TarnPerson>> residents;
    int id = 0;
    for (int i = 0; i < floors; i += 2) {
        // The ID runs on across apartments and equals the index in `residents`: with five to a
        // home, floor 4 holds 10 to 14.
        for (int k = 0; k < TarnShop::kMaxResidents; ++k, ++id) {
            engine::RefPtr<TarnPerson> p = TarnGenerator::sharedInstance()->newComerForWorld(*w, i, false);
            p->setPersonID(id);
            p->setHomeShopID(i);
            p->setStatus(PersonStatusResident);
            shops[i]->getResidents().push_back(id);
            // The first three of every apartment work on the floor above.
            if (k < 3 && i + 1 < floors) {
                // The bound on i + 1 matters for an odd count: with 3 floors, the residents of
                // floor 2 get no job.
                p->setWorkShopID(i + 1);
                shops[i + 1]->getWorkers().push_back(id);
            }
            // IDs 0, 10, 20 and so on: the first resident of every second apartment.
            if (id % 10 == 0) p->purchaseAvatarsex(10001, p->getSex());
            residents.push_back(p);
        }
    }
    w->setResidents(std::move(residents));
    w->setPlayerAvatar(TarnGenerator::sharedInstance()->newComerForWorld(*w, 0, false).get());
    return w;
}

}  // namespace bigtower
