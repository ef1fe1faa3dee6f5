#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/Ref.h"
#include "model/ShopGenre.h"
#include "model/ShopObjectDef.h"

// Counters derived from the catalogue rows; filled once, when the catalogue is first built
// (ObjectDefs::sharedObjectDefs). Index genre - 1 in the per-genre tables.
extern int32_t TOTAL_SHOP_COUNT;
extern int32_t TOTAL_SHOP_NORMAL_COUNT;
extern int32_t TOTAL_SHOP_FOR_SALE_COUNT;
extern int32_t SHOP_COUNT_EACH_GERNE[6];
extern int32_t NORMAL_SHOP_COUNT_EACH_GERNE[6];
extern int32_t FORSALE_SHOP_COUNT_EACH_GERNE[6];

// The fixed catalogue of floor kinds, built in code on first use and never changed afterwards.
class ObjectDefs : public engine::Ref {
  public:
    static constexpr int kCapacity = 72;

    static ObjectDefs* sharedObjectDefs();

    // Row for (genre, typeInGenre); a pair that is not in the catalogue gives row 0.
    const ShopObjectDef* getShopObjectDefByGenreAndShopTypeInGenre(int32_t genre, int32_t typeInGenre) const;
    // Same result by a linear search only.
    const ShopObjectDef* getShopObjectDefByGenreSlowAndShopTypeInGenre(int32_t genre,
                                                                       int32_t typeInGenre) const;
    // Display name of a genre, or nullptr for a value that is not a genre.
    static const char* shopName4Gerne(int32_t genre);

    // Promotion texts of the special floors, keyed "<genre>_<type>_promo".
    virtual const std::map<std::string, std::string>& getSpecialShopPromoText() const { return promoText_; }
    virtual void setSpecialShopPromoText(std::map<std::string, std::string> texts) {
        promoText_ = std::move(texts);
    }
    // The promotion text of one row, or nullptr.
    const char* promoTextFor(int32_t genre, int32_t typeInGenre) const;

    const ShopObjectDef& rowAt(int index) const { return defs_[index]; }
    int32_t genreFirstIndex(int32_t genre) const;

  private:
    ObjectDefs();
    void addRow(int32_t genre, int32_t typeInGenre, int32_t forSale, const char* name,
                const char* p1 = nullptr, const char* p2 = nullptr, const char* p3 = nullptr);
    void buildCatalogue();

    ShopObjectDef defs_[kCapacity];
    int32_t genreFirstIndex_[6] = {0, 0, 0, 0, 0, 0};
    int32_t rowCount_ = 0;
    std::map<std::string, std::string> promoText_;
};
