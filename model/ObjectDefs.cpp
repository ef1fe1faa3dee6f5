#include "model/ObjectDefs.h"

#include <cstdio>

int32_t TOTAL_SHOP_COUNT = 0;
int32_t TOTAL_SHOP_NORMAL_COUNT = 0;
int32_t TOTAL_SHOP_FOR_SALE_COUNT = 0;
int32_t SHOP_COUNT_EACH_GERNE[6] = {0, 0, 0, 0, 0, 0};
int32_t NORMAL_SHOP_COUNT_EACH_GERNE[6] = {0, 0, 0, 0, 0, 0};
int32_t FORSALE_SHOP_COUNT_EACH_GERNE[6] = {0, 0, 0, 0, 0, 0};

namespace {
std::string format(const char* fmt, int a, int b = 0, int c = 0) {
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b, c);
    return buf;
}
}  // namespace

ObjectDefs* ObjectDefs::sharedObjectDefs() {
    // Lives until the process ends; never autoreleased.
    static ObjectDefs* shared = new ObjectDefs();
    return shared;
}

ObjectDefs::ObjectDefs() {
    buildCatalogue();
}

void ObjectDefs::addRow(int32_t genre, int32_t typeInGenre, int32_t forSale, const char* name, const char* p1,
                        const char* p2, const char* p3) {
    if (rowCount_ >= kCapacity) return;
    ShopObjectDef& d = defs_[rowCount_];
    d.genre = genre;
    d.typeInGenre = typeInGenre;
    d.forSale = forSale;
    d.name = name;
    d.upImage = format("%d_%d_up.png", genre, typeInGenre + 1);
    for (int w = 0; w < 4; ++w) d.wallImages[w] = format("wall_%d_%d.png", genre, w + 1);
    const char* products[3] = {p1, p2, p3};
    for (int k = 0; k < 3; ++k) {
        d.productNames[k] = products[k] ? products[k] : "";
        d.productImages[k] = format("product_%d_%d_%d.png", genre, typeInGenre + 1, k + 1);
    }
    if (typeInGenre == 0 && genre >= 1 && genre <= 6) genreFirstIndex_[genre - 1] = rowCount_;
    ++rowCount_;

    ++TOTAL_SHOP_COUNT;
    if (forSale == 1) ++TOTAL_SHOP_FOR_SALE_COUNT;
    if (forSale == 0) ++TOTAL_SHOP_NORMAL_COUNT;
    if (genre >= 1 && genre <= 6) {
        ++SHOP_COUNT_EACH_GERNE[genre - 1];
        if (forSale == 1) ++FORSALE_SHOP_COUNT_EACH_GERNE[genre - 1];
        if (forSale == 0) ++NORMAL_SHOP_COUNT_EACH_GERNE[genre - 1];
    }
}

void ObjectDefs::buildCatalogue() {
    const char* apartments[26] = {
        "Candy House",    "Stone House",    "Christmas House", "Japan House", "Greece House", "College House",
        "Capsule House",  "Bachelor House", "Red House",       "Metal House", "Green House",  "Velmor House",
        "Brief House",    "Vintage House",  "Fashion House",   "Rose House",  "Lodge House",  "Sky House",
        "Girl House",     "Music House",    "Retro House",     "Easy House",  "SOHO House",   "Rural House",
        "Vacation House", "Shell House"};
    for (int t = 0; t < 26; ++t) {
        const bool special = t == 15 || t == 16 || t == 19 || t == 23;
        addRow(ShopGenreApartment, t, special ? 1 : 0, apartments[t]);
    }

    addRow(2, 0, 0, "Hat", "Top Hat", "Cap", "Sun Hat");
    addRow(2, 1, 0, "Handbags", "Purse", "Wallet", "Baby");
    addRow(2, 2, 0, "Hat", "Diaper", "Toys", "Baby Carriage");
    addRow(2, 3, 0, "Shoes", "Rain Boots", "Sports Shoes", "High-heeled Shoes");
    addRow(2, 4, 0, "Optical", "Myopia Mirror", "Contact Lenses", "Sunglasses");
    addRow(2, 5, 0, "Women", "Summer Wear", "Dress", "Evening Dress");
    addRow(2, 6, 0, "Men's Store", "Shirt", "Sweater", "Suit");
    addRow(2, 7, 0, "Jewelry", "Earring", "Ring", "Necklace");

    addRow(3, 0, 0, "Bar", "Beer", "Wine", "Cocktail");
    addRow(3, 1, 0, "Aquaria", "Water Plants", "Fish", "Fish Food");
    addRow(3, 2, 0, "Bowling", "Bowling Pins", "Bowling Ball", "VIP Member");
    addRow(3, 3, 0, "Billiard", "Billiard Balls", "Billiard Cue", "Billiard Table");
    addRow(3, 4, 0, "Natatorium", "Swimsuit", "Swimming Goggles", "Life Buoy");
    addRow(3, 5, 1, "Magic Shop", "Love Potions", "Magic Book", "Wizard Hat");
    addRow(3, 6, 0, "Yoga", "Yoga Music", "Yoga Blanket", "Yoga Class");
    addRow(3, 7, 0, "Movie", "Popcorn", "3D Glasses", "Film");

    addRow(4, 0, 0, "Coffee Shop", "Coffee", "Mocha", "Chocolate Cake");
    addRow(4, 1, 0, "Barber Shop", "Haircut", "Dye Hair", "Perm");
    addRow(4, 2, 0, "Gym", "Dumbbell", "Treadmill", "Yoga Ball");
    addRow(4, 3, 0, "Laundry", "Washing Powder", "Washing Fluid", "Dry Cleaning");
    addRow(4, 4, 0, "Bank", "Currency Exchange", "Safe", "Gold Bullion");
    addRow(4, 5, 0, "Travel", "Air Travel", "Passport", "Hotel Order");
    addRow(4, 6, 0, "Hospital", "X-Ray", "Blood Transfusion", "ECG");

    addRow(5, 0, 0, "Ice Cream", "Ice Pop", "Ice Cream Cone", "Sundae");
    addRow(5, 1, 0, "Sushi", "Salmon Sushi", "Ramen", "Sake");
    addRow(5, 2, 0, "Pizza", "Italia Pizza", "Muffin", "Baguette");
    addRow(5, 3, 0, "Hot Dogs", "Sausages", "Cone", "Cheese Hot Dog");
    addRow(5, 4, 0, "Italian", "Italian Sandwich", "Spaghetti", "Cream Cake");
    addRow(5, 5, 0, "Bread", "Juice", "Sliced Bread", "Baking Glove");
    addRow(5, 6, 0, "Fast Food", "Cola", "Potato Chips", "Hamburger");

    addRow(6, 0, 0, "Fruit", "Apple", "Banana", "Pineapple");
    addRow(6, 1, 0, "Flower Shop", "Flower", "Flower Pot", "Watering Can");
    addRow(6, 2, 0, "Sport", "Jumping Rope", "Tennis Racquet", "Rugby");
    addRow(6, 3, 0, "Electronics", "Toaster", "Refrigerator", "Home Theater");
    addRow(6, 4, 0, "Furniture", "Table Lamp", "Chair", "Desk");
    addRow(6, 5, 0, "House Depot", "Wall Brush", "Paint", "Drill");
    addRow(6, 6, 0, "Book Store", "Dictionary", "Series Books", "Hardcover");
    addRow(6, 7, 1, "Toy Store", "Teddy Bear", "Rocking Horse", "Doll");
    addRow(6, 8, 0, "Music", "Guitar", "Violin", "Piano");

    setSpecialShopPromoText({
        {"1_15_promo", "Do you want a romantic house? Get this ROSE house for your tower citizens!"},
        {"1_16_promo", "Build a lodge house to let tower citizens enjoy the fun of national parks!"},
        {"1_19_promo", "Get this gorgeous music house to entertain tower citizens with great music!"},
        {"1_23_promo", "Get this rural house to let tower citizens enjoy the peace of rural town!"},
        {"3_5_promo", "Get this amazing Magic shop to feel the magics flowing around the tower!"},
        {"6_7_promo", "Get this toy store to enjoy the endless fun of toys!"},
    });
}

int32_t ObjectDefs::genreFirstIndex(int32_t genre) const {
    return (genre >= 1 && genre <= 6) ? genreFirstIndex_[genre - 1] : -1;
}

const ShopObjectDef* ObjectDefs::getShopObjectDefByGenreAndShopTypeInGenre(int32_t genre,
                                                                           int32_t typeInGenre) const {
    // Only genres 1..6 may index the first-row table; anything else takes the linear search.
    if (genre >= 1 && genre <= 6 && typeInGenre >= 0) {
        const int64_t candidate = static_cast<int64_t>(genreFirstIndex_[genre - 1]) + typeInGenre;
        if (candidate < rowCount_) {
            const ShopObjectDef& d = defs_[candidate];
            if (d.genre == genre && d.typeInGenre == typeInGenre) return &d;
        }
    }
    return getShopObjectDefByGenreSlowAndShopTypeInGenre(genre, typeInGenre);
}

const ShopObjectDef* ObjectDefs::getShopObjectDefByGenreSlowAndShopTypeInGenre(int32_t genre,
                                                                               int32_t typeInGenre) const {
    for (int i = 0; i < rowCount_; ++i) {
        if (defs_[i].genre == genre && defs_[i].typeInGenre == typeInGenre) return &defs_[i];
    }
    return &defs_[0];
}

const char* ObjectDefs::shopName4Gerne(int32_t genre) {
    switch (genre) {
        case ShopGenreApartment:
            return "Apartment";
        case ShopGenreApparel:
            return "Apparel";
        case ShopGenreEntertainment:
            return "Fun";
        case ShopGenreService:
            return "Service";
        case ShopGenreRestaurant:
            return "Restaurant";
        case ShopGenreRetail:
            return "Retail";
        default:
            return nullptr;
    }
}

const char* ObjectDefs::promoTextFor(int32_t genre, int32_t typeInGenre) const {
    auto it = promoText_.find(format("%d_%d_promo", genre, typeInGenre));
    return it == promoText_.end() ? nullptr : it->second.c_str();
}
