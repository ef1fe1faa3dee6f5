/*
 * Builds a world with known contents and compares two worlds field by field, for tests that save
 * one and load it back. The builders derive most values from a seed or an id, so the objects
 * differ from each other and a mixed-up field or element shows. richWorld() joins them into one
 * world whose shops and people refer to each other by id. The comparison goes down from the world
 * to people, shops and products, pairing list elements by position, so a changed order counts as a
 * difference. A field added to the save needs a value in a builder and a line in the matching
 * comparison.
 */
#include "SaveTest.h"

#include "model/TarnPerson.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"

engine::RefPtr<TarnPerson> SaveTest::makePerson(int64_t id, int32_t home, int32_t work, int32_t seed) {
    auto p = engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
    p->setPersonID(id);
    // Non-ASCII bytes and double quotes make the name a test of text encoding and JSON escaping.
    p->setName("Person " + std::to_string(seed) + " \xE2\x98\x85 \"q\"");
    p->setHomeShopID(home);
    p->setWorkShopID(work);
    // Five consecutive numbers modulo 5 give each skill value 1..5 once: seed 7 yields 3, 4, 5, 1,
    // 2.
    for (int i = 0; i < 5; ++i) p->getSkills()[i] = (seed + i) % 5 + 1;
    for (int i = 0; i < 12; ++i) p->getImageParts()[i] = seed * 3 + i;
    p->setVipType(seed % 4);
    p->setSex(seed % 2);
    // Stays within genres 2..6: seed 7 gives 2 + 2 = 4.
    p->setDreamJobShopGenre(2 + seed % 5);
    p->setDreamJobShopTypeInGenre(seed % 7);
    // Only odd seeds buy avatars, so a world holds people with and without purchases. An odd seed
    // also keeps the second id apart from 10002.
    if (seed % 2) {
        p->purchaseAvatarsex(10002, 1);
        p->purchaseAvatarsex(10000 + seed, 0);
    }
    return p;
}

engine::RefPtr<TarnShop> SaveTest::makeShop(ShopGenre genre, int32_t type, int32_t id, int32_t door,
                                            ShopStatus status, int64_t startTime) {
    engine::RefPtr<TarnShop> s = TarnShop::create();
    s->setName("Floor " + std::to_string(id));
    s->setShopGenre(genre);
    s->setShopTypeInGenre(type);
    s->setShopID(id);
    s->setDoorNumber(door);
    s->setShopLevel(id % 10);
    s->setStatus(status);
    s->setStartTime(startTime);
    s->setBuildPeriod(15 * id + 5);
    s->setProductRevenueFactor(45 + id);
    std::vector<engine::RefPtr<TarnProduct>> products;
    for (int k = 1; k <= 3; ++k) {
        engine::RefPtr<TarnProduct> p = TarnProduct::create();
        p->setProductOrderID(k);
        // Ids 4 and 9 give the statuses 0, 1, 2 and id 11 gives 2, 3, 4, so the three shops of
        // richWorld() cover all five values 0..4.
        p->setStatus(static_cast<ProductStatus>((id + k) % 5));
        p->setStartTime(startTime + 1000 * k);
        // The factor k separates the products of one shop and the id separates shops: product 1 of
        // shop 9 gets 19, 29 and 309.
        p->setPreparePeriod(10 * k + id);
        p->setSellPeriod(20 * k + id);
        p->setPrice(300 * k + id);
        products.push_back(p);
    }
    s->setProducts(std::move(products));
    return s;
}

SaveTest::WorldPtr SaveTest::richWorld() {
    WorldPtr w = TarnWorld::create();
    w->setWorldDataVersion(1);
    w->setTotalCoins(123456);
    w->setBestCarGrade(4);
    w->setCarDisplayGrade(2);
    w->setDailyGiftPaidDay(1'700'006'400);
    w->setPlayerAvatar(makePerson(-1, -1, -1, 7).get());
    // Cut to 32 bits it would come back as 705,032,827, so a narrowed time cannot pass the
    // comparison.
    const int64_t farFuture = 5'000'000'123;  // beyond 32 bits
    auto home = makeShop(ShopGenreApartment, 3, 4, 0, ShopStatusRentReady, 0);
    // These ids must agree with the people made below: all three live in shop 4, and 5 and 2 work
    // in shop 9, while person 0 has work shop -1. The ids are deliberately unsorted, so a load
    // that sorts them is noticed.
    home->setResidents({0, 5, 2});
    auto bar = makeShop(ShopGenreEntertainment, 0, 9, 1, ShopStatusRestocking, farFuture);
    bar->setWorkers({5, 2});
    auto hall = makeShop(ShopGenreRetail, 8, 11, 2, ShopStatusUnderConstruction, 1'700'000'000);
    w->setShops({home, bar, hall});
    w->setResidents({makePerson(0, 4, -1, 1), makePerson(5, 4, 9, 2), makePerson(2, 4, 9, 3)});
    return w;
}

void SaveTest::expectSamePerson(TarnPerson& a, TarnPerson& b) {
    EXPECT_EQ(a.getPersonID(), b.getPersonID());
    EXPECT_EQ(a.getName(), b.getName());
    EXPECT_EQ(a.getHomeShopID(), b.getHomeShopID());
    EXPECT_EQ(a.getWorkShopID(), b.getWorkShopID());
    EXPECT_EQ(a.getSkills(), b.getSkills());
    EXPECT_EQ(a.getImageParts(), b.getImageParts());
    EXPECT_EQ(a.getVipType(), b.getVipType());
    EXPECT_EQ(a.getSex(), b.getSex());
    EXPECT_EQ(a.getDreamJobShopGenre(), b.getDreamJobShopGenre());
    EXPECT_EQ(a.getDreamJobShopTypeInGenre(), b.getDreamJobShopTypeInGenre());
    EXPECT_EQ(a.getPurchasedAvatars(), b.getPurchasedAvatars());
}

// Failures are reported at the lines in here without the shop's position, so the differing name or
// id has to tell which shop it was.
void SaveTest::expectSameShop(const TarnShop& a, const TarnShop& b) {
    EXPECT_EQ(a.getName(), b.getName());
    EXPECT_EQ(a.getShopID(), b.getShopID());
    EXPECT_EQ(a.getDoorNumber(), b.getDoorNumber());
    EXPECT_EQ(a.getShopLevel(), b.getShopLevel());
    EXPECT_EQ(a.getShopGenre(), b.getShopGenre());
    EXPECT_EQ(a.getShopTypeInGenre(), b.getShopTypeInGenre());
    EXPECT_EQ(a.getStatus(), b.getStatus());
    EXPECT_EQ(a.getStartTime(), b.getStartTime());
    EXPECT_EQ(a.getBuildPeriod(), b.getBuildPeriod());
    EXPECT_EQ(a.getProductRevenueFactor(), b.getProductRevenueFactor());
    EXPECT_EQ(a.getRoofTop(), b.getRoofTop());
    EXPECT_EQ(a.getResidents(), b.getResidents());
    EXPECT_EQ(a.getWorkers(), b.getWorkers());
    // The loop indexes both lists by a's size, so unequal sizes must stop here. ASSERT leaves only
    // this function; expectSameWorld() goes on with the next shop.
    ASSERT_EQ(a.getProducts().size(), b.getProducts().size());
    for (size_t k = 0; k < a.getProducts().size(); ++k) {
        const TarnProduct &p = *a.getProducts()[k], &q = *b.getProducts()[k];
        EXPECT_EQ(p.getProductOrderID(), q.getProductOrderID());
        EXPECT_EQ(p.getStatus(), q.getStatus());
        EXPECT_EQ(p.getStartTime(), q.getStartTime());
        EXPECT_EQ(p.getPreparePeriod(), q.getPreparePeriod());
        EXPECT_EQ(p.getSellPeriod(), q.getSellPeriod());
        EXPECT_EQ(p.getPrice(), q.getPrice());
    }
}

void SaveTest::expectSameWorld(TarnWorld& a, TarnWorld& b) {
    EXPECT_EQ(a.getWorldDataVersion(), b.getWorldDataVersion());
    EXPECT_EQ(a.getTotalCoins(), b.getTotalCoins());
    EXPECT_EQ(a.getBestCarGrade(), b.getBestCarGrade());
    EXPECT_EQ(a.getCarDisplayGrade(), b.getCarDisplayGrade());
    EXPECT_EQ(a.getDailyGiftPaidDay(), b.getDailyGiftPaidDay());
    // Both avatars are dereferenced next, so a missing one ends the comparison of the worlds here.
    ASSERT_TRUE(a.getPlayerAvatar() && b.getPlayerAvatar());
    expectSamePerson(*a.getPlayerAvatar(), *b.getPlayerAvatar());
    ASSERT_EQ(a.getResidents().size(), b.getResidents().size());
    for (size_t i = 0; i < a.getResidents().size(); ++i)
        expectSamePerson(*a.getResidents()[i], *b.getResidents()[i]);
    ASSERT_EQ(a.getShops().size(), b.getShops().size());
    for (size_t i = 0; i < a.getShops().size(); ++i) expectSameShop(*a.getShops()[i], *b.getShops()[i]);
}
