/*
 * Turns the world, its floors and their products into save JSON and back. Encoding takes a
 * WorldSnapshot and lets it write itself; decoding walks the parsed document here, from world to
 * floors to products. Each decoder first visits the members in whatever order they come, then does
 * the work that depends on several of them, such as filling slots, checking states and renumbering
 * doors. Damaged input is mostly repaired or skipped piece by piece, and a decoder reports failure
 * only when its value is not an object.
 */
#include "model/WorldCoding.h"

#include <cmath>
#include <unordered_set>

#include "model/JsonRead.h"
#include "model/ObjectDefs.h"
#include "model/TarnPerson.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnTransport.h"
#include "model/TarnWorld.h"
#include "model/WorldSnapshot.h"

namespace {

using Doc = SaveJson;
using Value = SaveJson::Value;

// Ids from an array; null and non-number elements are skipped.
std::vector<int32_t> readIds(const Doc& doc, const Value& v) {
    std::vector<int32_t> ids;
    for (uint32_t e = 0; e < v.count; ++e) {
        int32_t id = 0;
        // Skipped elements leave no gap: [4, null, 9] gives 4 and 9. Duplicates and negative ids
        // pass through unchanged.
        if (JsonRead::toInt32(doc.child(v, e), id)) ids.push_back(id);
    }
    return ids;
}

// Members of an object in document order, null values skipped.
template <class F>
void forEachMember(const Doc& doc, const Value& object, F f) {
    // A key that appears twice reaches f twice, so in the decoders below the later usable value
    // wins. A null leaves the target as it was.
    for (uint32_t m = 0; m < object.count; ++m) {
        const Value& v = doc.child(object, m);
        if (!JsonRead::isNull(v)) f(doc.key(object, m), v);
    }
}

bool knownShopStatus(int32_t s) {
    // A range test, so it holds only while the known statuses lie between these two enumerators.
    return s >= ShopStatusUnderConstruction && s <= ShopStatusRentReady;
}

// An empty slot as a new floor gets it, sized from the floor's revenue factor.
engine::RefPtr<TarnProduct> emptySlot(int32_t orderID, int32_t factor) {
    engine::RefPtr<TarnProduct> p = TarnProduct::create();
    const double f = factor;
    const double scale = std::ldexp(1.0, orderID - 1);  // 1, 2, 4
    auto trunc32 = [](double v) {
        // Converting an out-of-range double to int32_t is undefined, so it is clamped first: too
        // large gives INT32_MAX, too negative gives 0. The negated test also catches NaN, which
        // fails both comparisons and ends as 0.
        if (!(v > INT32_MIN && v < INT32_MAX)) return v > 0 ? INT32_MAX : 0;
        return static_cast<int32_t>(v);
    };
    p->setProductOrderID(orderID);
    p->setStatus(ProductStatusEmpty);
    p->setStartTime(0);
    // Each slot doubles the one before. With factor 10, slot 2 has scale 2 and gets a prepare
    // period of 20, a sell period of 40 and a price of 600.
    p->setPreparePeriod(trunc32(scale * f));
    p->setSellPeriod(trunc32(2 * scale * f));
    p->setPrice(trunc32(scale * 30 * f));
    return p;
}

}  // namespace

// ---- product -----------------------------------------------------------------------------------

void WorldCoding::encodeProduct(const TarnProduct& product, SaveJson::Writer& out) {
    // The snapshot decides which keys are written. A key added there is ignored on reading until
    // decodeProductInto handles it too.
    WorldSnapshot::Product::of(&product).encode(out);
}

engine::RefPtr<TarnProduct> WorldCoding::decodeProduct(const Doc& doc, const Value& object) {
    engine::RefPtr<TarnProduct> p = TarnProduct::create();
    if (!decodeProductInto(*p, doc, object)) return nullptr;
    return p;
}

// Changes only the fields whose key is present with a convertible value; the others keep what the
// product already held. An empty object therefore succeeds and changes nothing.
bool WorldCoding::decodeProductInto(TarnProduct& product, const Doc& doc, const Value& object) {
    if (!JsonRead::isObject(object)) return false;
    TarnProduct* p = &product;
    forEachMember(doc, object, [&](std::string_view key, const Value& v) {
        int32_t n = 0;
        int64_t t = 0;
        if (key == "productOrderID") {
            if (JsonRead::toInt32(v, n)) p->setProductOrderID(n);
        } else if (key == "status") {
            // A state the slot machine does not know would never move again.
            if (JsonRead::toInt32(v, n))
                p->setStatus(n >= ProductStatusEmpty && n <= ProductStatusSold ? static_cast<ProductStatus>(n)
                                                                               : ProductStatusEmpty);
        } else if (key == "startTime") {
            if (JsonRead::toInt64(v, t)) p->setStartTime(t);
        } else if (key == "preparePeriod") {
            if (JsonRead::toInt32(v, n)) p->setPreparePeriod(n);
        } else if (key == "sellPeriod") {
            if (JsonRead::toInt32(v, n)) p->setSellPeriod(n);
        } else if (key == "price") {
            if (JsonRead::toInt32(v, n)) p->setPrice(n);
        }
    });
    return true;
}

// ---- floor -------------------------------------------------------------------------------------

void WorldCoding::encodeShop(const TarnShop& shop, SaveJson::Writer& out) {
    WorldSnapshot::Floor::of(shop).encode(out);
}

engine::RefPtr<TarnShop> WorldCoding::decodeShop(const Doc& doc, const Value& object) {
    engine::RefPtr<TarnShop> shop = TarnShop::create();
    if (!decodeShopInto(*shop, doc, object)) return nullptr;
    return shop;
}

bool WorldCoding::decodeShopInto(TarnShop& target, const Doc& doc, const Value& object) {
    if (!JsonRead::isObject(object)) return false;
    TarnShop* shop = &target;
    // Fields a file leaves out read as 0, not as a new floor's values.
    shop->setBuildPeriod(0);
    shop->setShopID(0);
    shop->setStatus(ShopStatusUnderConstruction);
    // Collected aside because the revenue factor that sizes the missing slots may come later in
    // the document than the products.
    std::vector<engine::RefPtr<TarnProduct>> products;
    forEachMember(doc, object, [&](std::string_view key, const Value& v) {
        int32_t n = 0;
        int64_t t = 0;
        std::string s;
        if (key == "name") {
            if (JsonRead::toString(v, s)) shop->setName(s);
        } else if (key == "shopID") {
            if (JsonRead::toInt32(v, n)) shop->setShopID(n);
        } else if (key == "doorNumber") {
            if (JsonRead::toInt32(v, n)) shop->setDoorNumber(n);
        } else if (key == "shopLevel") {
            if (JsonRead::toInt32(v, n)) shop->setShopLevel(n);
        } else if (key == "shopGenre") {
            if (JsonRead::toInt32(v, n)) shop->setShopGenre(static_cast<ShopGenre>(n));
        } else if (key == "shopTypeInGenre") {
            if (JsonRead::toInt32(v, n)) shop->setShopTypeInGenre(n);
        } else if (key == "status") {
            // Stored unchecked for now: which statuses are allowed depends on whether the floor is
            // an apartment, and that is settled only after all members are read.
            if (JsonRead::toInt32(v, n)) shop->setStatus(static_cast<ShopStatus>(n));
        } else if (key == "startTime") {
            if (JsonRead::toInt64(v, t)) shop->setStartTime(t);
        } else if (key == "buildPeriod") {
            if (JsonRead::toInt32(v, n)) shop->setBuildPeriod(n);
        } else if (key == "productRevenueFactor") {
            if (JsonRead::toInt32(v, n)) shop->setProductRevenueFactor(n);
        } else if (key == "roofTop") {
            if (JsonRead::toInt32(v, n)) shop->setRoofTop(n);
        } else if (key == "residents" && JsonRead::isArray(v)) {
            shop->setResidents(readIds(doc, v));
        } else if (key == "workers" && JsonRead::isArray(v)) {
            shop->setWorkers(readIds(doc, v));
        } else if (key == "products" && JsonRead::isArray(v)) {
            // A repeated "products" key replaces the earlier list instead of adding to it.
            products.clear();
            // The limit counts decoded products, not array elements, so a null or a number in the
            // list does not use up a slot: [null, A, B, C, D] gives A, B and C.
            for (uint32_t e = 0; e < v.count && products.size() < TarnShop::kProductSlots; ++e) {
                if (auto p = decodeProduct(doc, doc.child(v, e))) products.push_back(std::move(p));
            }
        }
    });
    // The writer always writes three slots; a shorter list is repaired rather than refused so the
    // floor and its residents stay in the tower.
    while (products.size() < TarnShop::kProductSlots) {
        // The order id follows from the position: after two decoded products the new slot gets id
        // 3 and scale 4, so factor 10 prices it at 1200.
        products.push_back(
            emptySlot(static_cast<int32_t>(products.size()) + 1, shop->getProductRevenueFactor()));
    }
    shop->setProducts(std::move(products));

    // The definition is not read from the document but looked up by genre and type, so this must
    // wait until both have been read.
    shop->setDef(ObjectDefs::sharedObjectDefs()->getShopObjectDefByGenreAndShopTypeInGenre(
        shop->getShopGenre(), shop->getShopTypeInGenre()));
    // Visitors and the visible count are not read either. Clearing them matters when decoding into
    // a floor that already had some.
    shop->setVisitors({});
    shop->setVisibleResidentsNum(0);
    int32_t status = shop->getStatus();
    // A floor saved in SellingStarted comes back as SellingShown. An apartment with either status
    // is then turned to Open by the next check.
    if (status == ShopStatusSellingStarted) status = ShopStatusSellingShown;
    if (shop->isApartment()) {
        // Apartments keep only these three statuses; any other, including one valid for a shop,
        // becomes Open.
        if (status != ShopStatusUnderConstruction && status != ShopStatusOpen &&
            status != ShopStatusRentReady)
            status = ShopStatusOpen;
    } else {
        // An unknown status is replaced by the derived one on the first tick; until then it must
        // not reach the floor's indicator.
        if (!knownShopStatus(status)) status = ShopStatusOpen;
        // Called once the products and the definition are in place, and for non-apartments only.
        shop->syncProductDefinition();
    }
    // Replaces the unchecked status set while reading the members.
    shop->setStatus(static_cast<ShopStatus>(status));
    return true;
}

// ---- world -------------------------------------------------------------------------------------

void WorldCoding::encodeWorld(TarnWorld& world, SaveJson::Writer& out) {
    WorldSnapshot::of(world).encode(out);
}

// A value that is not an object is refused before the world is touched. Otherwise members are
// gathered in locals and applied after the walk, so their order in the document does not matter.
bool WorldCoding::decodeWorld(TarnWorld& world, const Doc& doc, const Value& object,
                              std::vector<std::string>* mended) {
    if (!JsonRead::isObject(object)) return false;
    int32_t version = 0, coins = 0, best = 0, display = 0;
    int64_t giftPaid = -1;  // unknown in a file from before the mark
    engine::RefPtr<TarnPerson> avatar;
    std::vector<engine::RefPtr<TarnPerson>> residents;
    std::vector<engine::RefPtr<TarnShop>> shops;
    forEachMember(doc, object, [&](std::string_view key, const Value& v) {
        if (key == "worldDataVersion") {
            JsonRead::toInt32(v, version);
        } else if (key == "totalCoins") {
            JsonRead::toInt32(v, coins);
        } else if (key == "bestCarGrade") {
            JsonRead::toInt32(v, best);
        } else if (key == "carDisplayGrade") {
            JsonRead::toInt32(v, display);
        } else if (key == "dailyGiftPaidDay") {
            JsonRead::toInt64(v, giftPaid);
        } else if (key == "playerAvatar" && JsonRead::isObject(v)) {
            avatar = engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
            avatar->initWithJson(doc, v);
        } else if (key == "residents" && JsonRead::isArray(v)) {
            // As with products, a repeated key starts the list again, so people from two lists are
            // never mixed.
            residents.clear();
            residents.reserve(v.count);
            for (uint32_t e = 0; e < v.count; ++e) {
                const Value& item = doc.child(v, e);
                if (!JsonRead::isObject(item)) continue;
                auto p = engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
                p->initWithJson(doc, item);
                residents.push_back(std::move(p));
            }
        } else if (key == "shops" && JsonRead::isArray(v)) {
            shops.clear();
            shops.reserve(v.count);
            for (uint32_t e = 0; e < v.count; ++e) {
                // Elements that are not objects decode to null and are dropped, which moves later
                // floors down; the renumbering below then gives them matching doors.
                if (auto s = decodeShop(doc, doc.child(v, e))) shops.push_back(std::move(s));
            }
        }
    });

    // The version is only carried over to the world; no step of this decoder depends on it.
    world.setWorldDataVersion(version);
    world.setTotalCoins(coins);
    world.setBestCarGrade(best);
    world.setDailyGiftPaidDay(giftPaid);
    // A display grade of 0, or none in the file, falls back to the best car: best 4 with display 0
    // shows grade 4.
    world.setCarDisplayGrade(display == 0 ? best : display);
    world.setElapsedTime(0);
    world.setComerCount(0);
    // Reads both grades back from the world, so it has to follow the two setters above.
    world.setTransport(TarnTransport::create(world.getBestCarGrade(), world.getCarDisplayGrade()));
    // The tower relies on floor i having door number i; a file that disagrees is repaired.
    size_t doorsMended = 0;
    // The position in the array wins over the stored number. Doors 0, 2, 2 become 0, 1, 2, and
    // only the middle floor counts as mended.
    for (size_t i = 0; i < shops.size(); ++i) {
        if (shops[i]->getDoorNumber() != static_cast<int32_t>(i)) ++doorsMended;
        shops[i]->setDoorNumber(static_cast<int32_t>(i));
    }
    if (mended && doorsMended > 0)
        mended->push_back(std::to_string(doorsMended) +
                          (doorsMended == 1 ? " floor number" : " floor numbers") + " put in order");
    world.setShops(std::move(shops));
    // Residents are keyed by id: one without an id, or with an id already taken, is left out.
    std::vector<engine::RefPtr<TarnPerson>> kept;
    // insert reports false for an id already present, so the first person with an id keeps it and
    // later ones are dropped.
    std::unordered_set<int64_t> ids;
    kept.reserve(residents.size());
    for (auto& p : residents) {
        // The sign is tested first, so negative ids never enter the set. Ids 5, -1, 5, 8 keep the
        // first 5 and the 8, and two people are reported as left out.
        if (p->getPersonID() >= 0 && ids.insert(p->getPersonID()).second) kept.push_back(std::move(p));
    }
    // Moving people out empties their entries in residents but does not shrink it, so its size is
    // still the number read.
    if (mended && kept.size() < residents.size()) {
        const size_t dropped = residents.size() - kept.size();
        mended->push_back(std::to_string(dropped) + (dropped == 1 ? " person" : " people") +
                          " without an id of their own left out");
    }
    world.setResidents(std::move(kept));
    // A playerAvatar that is absent, null or not an object gets the default one. The avatar's id
    // takes no part in the duplicate check above.
    if (avatar) {
        world.setPlayerAvatar(avatar.get());
    } else {
        world.setupDefaultPlayerAvatar();
    }
    return true;
}
