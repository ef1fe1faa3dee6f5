/*
 * Copies a world into plain values and writes those values out as the save document. The static
 * of() functions do the copying, from the world down through persons and floors to products, and
 * the encode() functions walk the copy in the same nesting, passing one writer along. Since the
 * copy holds values and no pointers into the world, encode() and text() never go back to the live
 * objects. A new saved field therefore needs a member, a line in of() and a key in encode().
 */
#include "model/WorldSnapshot.h"

#include "model/TarnPerson.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"

// The snapshot's arrays are declared with the literal sizes 5 and 12. If the person's counts
// change, the build stops here until the arrays are changed with them.
static_assert(TarnPerson::kSkillCount == 5 && TarnPerson::kImagePartCount == 12);

// ---- product -----------------------------------------------------------------------------------

WorldSnapshot::Product WorldSnapshot::Product::of(const TarnProduct* product) {
    // A null pointer is a valid input: the result keeps present == false and its zeros, and
    // encode() turns it into an empty object.
    Product p;
    if (!product) return p;
    p.present = true;
    p.orderID = product->getProductOrderID();
    p.status = static_cast<int32_t>(product->getStatus());
    p.startTime = product->getStartTime();
    p.preparePeriod = product->getPreparePeriod();
    p.sellPeriod = product->getSellPeriod();
    p.price = product->getPrice();
    return p;
}

void WorldSnapshot::Product::encode(SaveJson::Writer& out) const {
    // Without this branch an empty slot would be written as a product with order id 0 and price 0,
    // which could not be told from a real one with those values.
    if (!present) {
        out.beginObject();
        out.endObject();
        return;
    }
    out.beginObject(true);
    out.key("productOrderID");
    out.value(orderID);
    out.key("status");
    out.value(status);
    out.key("startTime");
    out.value(startTime);
    out.key("preparePeriod");
    out.value(preparePeriod);
    out.key("sellPeriod");
    out.value(sellPeriod);
    out.key("price");
    out.value(price);
    out.endObject();
}

// ---- person ------------------------------------------------------------------------------------

WorldSnapshot::Person WorldSnapshot::Person::of(const TarnPerson& person) {
    // Takes the person's members directly and not through getters, so renaming one of them there
    // means changing this function too.
    Person p;
    p.id = person.personID_;
    p.name = person.name_;
    p.homeShopID = person.homeShopID_;
    p.workShopID = person.workShopID_;
    p.skills = person.skills_;
    p.imageParts = person.imageParts_;
    p.vipType = person.vipType_;
    p.sex = person.sex_;
    p.dreamGenre = person.dreamJobShopGenre_;
    p.dreamType = person.dreamJobShopTypeInGenre_;
    p.purchasedAvatars.reserve(person.purchasedAvatars_.size());
    // Just the keys of the purchased avatars are kept; the value stored with each key is not part
    // of the document.
    for (const auto& entry : person.purchasedAvatars_) p.purchasedAvatars.push_back(entry.first);
    return p;
}

void WorldSnapshot::Person::encode(SaveJson::Writer& out) const {
    out.beginObject(true);
    out.key("personID");
    out.value(id);
    out.key("name");
    out.value(name);
    out.key("homeShopID");
    out.value(homeShopID);
    out.key("workShopID");
    out.value(workShopID);
    out.key("skills");
    out.numberArray(skills.begin(), skills.end());
    out.key("imageParts");
    out.numberArray(imageParts.begin(), imageParts.end());
    out.key("vipType");
    out.value(vipType);
    out.key("sex");
    out.value(sex);
    // The key strings are the file format and need not match the member names: dreamGenre and
    // dreamType are written as djShopGenre and djShopType. Members can be renamed freely, but a
    // changed key changes the saved document.
    out.key("djShopGenre");
    out.value(dreamGenre);
    out.key("djShopType");
    out.value(dreamType);
    out.key("purchasedAvatars");
    out.beginArray();
    for (const std::string& avatar : purchasedAvatars) out.value(avatar);
    out.endArray();
    out.endObject();
}

// ---- floor -------------------------------------------------------------------------------------

WorldSnapshot::Floor WorldSnapshot::Floor::of(const TarnShop& shop) {
    Floor f;
    f.name = shop.getName();
    f.shopID = shop.getShopID();
    f.doorNumber = shop.getDoorNumber();
    f.level = shop.getShopLevel();
    f.genre = static_cast<int32_t>(shop.getShopGenre());
    f.typeInGenre = shop.getShopTypeInGenre();
    f.status = static_cast<int32_t>(shop.getStatus());
    f.startTime = shop.getStartTime();
    f.buildPeriod = shop.getBuildPeriod();
    f.revenueFactor = shop.getProductRevenueFactor();
    f.roofTop = shop.getRoofTop();
    f.residents = shop.getResidents();
    f.workers = shop.getWorkers();
    f.products.reserve(shop.getProducts().size());
    // Empty slots are copied as well, so a product keeps its position: slots {A, null, B} give
    // three entries, with B still at index 2.
    for (const auto& p : shop.getProducts()) f.products.push_back(Product::of(p.get()));
    return f;
}

void WorldSnapshot::Floor::encode(SaveJson::Writer& out) const {
    // A key() call is followed by exactly one value, array or object. Keep the two together when
    // adding or moving a field, or the values end up under the wrong names.
    out.beginObject();
    out.key("name");
    out.value(name);
    out.key("shopID");
    out.value(shopID);
    out.key("doorNumber");
    out.value(doorNumber);
    out.key("shopLevel");
    out.value(level);
    out.key("shopGenre");
    out.value(genre);
    out.key("shopTypeInGenre");
    out.value(typeInGenre);
    out.key("status");
    out.value(status);
    out.key("startTime");
    out.value(startTime);
    out.key("buildPeriod");
    out.value(buildPeriod);
    out.key("productRevenueFactor");
    out.value(revenueFactor);
    out.key("roofTop");
    out.value(roofTop);
    out.key("residents");
    out.numberArray(residents.begin(), residents.end());
    out.key("workers");
    out.numberArray(workers.begin(), workers.end());
    out.key("products");
    out.beginArray();
    for (const Product& p : products) p.encode(out);
    out.endArray();
    out.endObject();
}

// ---- world -------------------------------------------------------------------------------------

WorldSnapshot WorldSnapshot::of(const TarnWorld& world) {
    WorldSnapshot s;
    s.version_ = world.getWorldDataVersion();
    s.coins_ = world.getTotalCoins();
    s.bestCarGrade_ = world.getBestCarGrade();
    s.carDisplayGrade_ = world.getCarDisplayGrade();
    // Without an avatar the optional stays empty, which is different from a Person with default
    // values.
    if (const TarnPerson* avatar = world.getPlayerAvatar()) s.avatar_ = Person::of(*avatar);
    s.dailyGiftPaidDay_ = world.getDailyGiftPaidDay();
    s.residents_.reserve(world.getResidents().size());
    for (const auto& p : world.getResidents()) s.residents_.push_back(Person::of(*p));
    s.floors_.reserve(world.getShops().size());
    // Floors are stored in the world's order and written in it too, so the array position in the
    // document is the position in the tower.
    for (const auto& shop : world.getShops()) s.floors_.push_back(Floor::of(*shop));
    return s;
}

void WorldSnapshot::encode(SaveJson::Writer& out) const {
    out.beginObject();
    out.key("worldDataVersion");
    out.value(version_);
    out.key("totalCoins");
    out.value(coins_);
    out.key("bestCarGrade");
    out.value(bestCarGrade_);
    out.key("carDisplayGrade");
    out.value(carDisplayGrade_);
    // With no avatar the key itself is left out, not written as null or as an empty object.
    if (avatar_) {
        out.key("playerAvatar");
        avatar_->encode(out);
    }
    // Not known for a world read from a file written before the mark: left out as it came.
    if (dailyGiftPaidDay_ != -1) {
        out.key("dailyGiftPaidDay");
        out.value(dailyGiftPaidDay_);
    }
    out.key("residents");
    out.beginArray();
    for (const Person& p : residents_) p.encode(out);
    out.endArray();
    out.key("shops");
    out.beginArray();
    for (const Floor& f : floors_) f.encode(out);
    out.endArray();
    out.endObject();
}

std::string WorldSnapshot::text() const {
    SaveJson::Writer out;
    // An estimate to save repeated growing of the buffer: 512 bytes a resident, 1024 a floor and
    // 4096 for the rest. For 100 residents and 50 floors that is 51200 + 51200 + 4096 = 106496. It
    // has no effect on the content.
    out.reserve(512 * residents_.size() + 1024 * floors_.size() + 4096);
    encode(out);
    return out.take();
}
