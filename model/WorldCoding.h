#pragma once

#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "model/SaveJson.h"

class TarnWorld;
class TarnShop;
class TarnProduct;

// The save document's coding of the world, its floors and their products, written against the
// classes' public accessors. Members come out in the order listed; reading visits members in
// document order, skips null values and unknown keys, and never throws.
class WorldCoding {
  public:
    using Doc = SaveJson;
    using Value = SaveJson::Value;

    static void encodeWorld(TarnWorld& world, SaveJson::Writer& out);
    // Fills a fresh world (its residents, floors, avatar and car) from a document root; false
    // when the value is not an object. What was mended on the way (door numbers, a person id used
    // twice) is added to `mended` when given.
    static bool decodeWorld(TarnWorld& world, const Doc& doc, const Value& object,
                            std::vector<std::string>* mended = nullptr);

    static void encodeShop(const TarnShop& shop, SaveJson::Writer& out);
    // A floor from an object, or none. A floor with fewer than three product objects gets
    // empty slots sized from its revenue factor; extra objects are ignored.
    static engine::RefPtr<TarnShop> decodeShop(const Doc& doc, const Value& object);
    // The same into an existing floor; false when the value is not an object.
    static bool decodeShopInto(TarnShop& shop, const Doc& doc, const Value& object);

    static void encodeProduct(const TarnProduct& product, SaveJson::Writer& out);
    // A product from an object, or none.
    static engine::RefPtr<TarnProduct> decodeProduct(const Doc& doc, const Value& object);
    static bool decodeProductInto(TarnProduct& product, const Doc& doc, const Value& object);
};
