/*
 * Fills a table of floor kinds once and answers lookups on it. The first call of
 * sharedObjectDefs() runs the constructor, which adds the rows genre by genre through addRow();
 * that step also derives the image names, the first row of each genre and the global counters.
 * Lookups by genre and type jump to that first row and add the type, falling back to a scan.
 * Promotion texts sit in a separate map, and the counters stay at zero until the first call.
 */
#include "model/ObjectDefs.h"

#include <cstdio>

#include "engine/text/Translator.h"

// Adding a row raises these, so after the build they stand at 65 rows, 59 normal and 6 for sale.
// The constant zeros are in place before any code runs, so a catalogue built during static
// start-up keeps its counts.
int32_t TOTAL_SHOP_COUNT = 0;
int32_t TOTAL_SHOP_NORMAL_COUNT = 0;
int32_t TOTAL_SHOP_FOR_SALE_COUNT = 0;
// Comes to 26, 8, 8, 7, 7, 9 for genres 1 to 6 once the catalogue is built.
int32_t SHOP_COUNT_EACH_GERNE[6] = {0, 0, 0, 0, 0, 0};
int32_t NORMAL_SHOP_COUNT_EACH_GERNE[6] = {0, 0, 0, 0, 0, 0};
int32_t FORSALE_SHOP_COUNT_EACH_GERNE[6] = {0, 0, 0, 0, 0, 0};

namespace {
// printf ignores arguments the format does not use, so names with two numbers leave `c` at 0. The
// longest result, a product image with three 11-character numbers, takes 47 characters, within the
// 63 that fit beside the terminator.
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

// Must run just once per process: a second catalogue would add its rows to the global counters
// again.
ObjectDefs::ObjectDefs() {
    buildCatalogue();
}

// Types within a genre must be added in order from 0, without a gap and with no other genre
// between, for the direct lookup to hit. A row out of that order is found by the scan instead.
void ObjectDefs::addRow(int32_t genre, int32_t typeInGenre, int32_t forSale, const char* name, const char* p1,
                        const char* p2, const char* p3) {
    // Leaves before any counter moves, so the counters match the rows held.
    if (rowCount_ >= kCapacity) return;
    ShopObjectDef& d = defs_[rowCount_];
    d.genre = genre;
    d.typeInGenre = typeInGenre;
    d.forSale = forSale;
    d.name = name;
    // File names count from 1 while typeInGenre counts from 0: type 5 of genre 3 gets 3_6_up.png.
    d.upImage = format("%d_%d_up.png", genre, typeInGenre + 1);
    // Wall images depend on the genre alone, so its floors share one set of four.
    for (int w = 0; w < 4; ++w) d.wallImages[w] = format("wall_%d_%d.png", genre, w + 1);
    const char* products[3] = {p1, p2, p3};
    for (int k = 0; k < 3; ++k) {
        // Rows without products, such as the apartments, store empty names here, yet still get
        // product image names below.
        d.productNames[k] = products[k] ? products[k] : "";
        d.productImages[k] = format("product_%d_%d_%d.png", genre, typeInGenre + 1, k + 1);
    }
    // Has to come before the increment, while rowCount_ is still this row's index.
    if (typeInGenre == 0 && genre >= 1 && genre <= 6) genreFirstIndex_[genre - 1] = rowCount_;
    ++rowCount_;

    ++TOTAL_SHOP_COUNT;
    // A forSale value other than 0 or 1 would raise only the overall counts.
    if (forSale == 1) ++TOTAL_SHOP_FOR_SALE_COUNT;
    if (forSale == 0) ++TOTAL_SHOP_NORMAL_COUNT;
    if (genre >= 1 && genre <= 6) {
        ++SHOP_COUNT_EACH_GERNE[genre - 1];
        if (forSale == 1) ++FORSALE_SHOP_COUNT_EACH_GERNE[genre - 1];
        if (forSale == 0) ++NORMAL_SHOP_COUNT_EACH_GERNE[genre - 1];
    }
}

void ObjectDefs::buildCatalogue() {
    // A name's position is its type, so moving one changes its image names and the promotion key
    // it answers to. A new name belongs at the end, with the array size and the loop bound raised
    // together.
    const char* apartments[26] = {
        engine::N_("Candy House"),    engine::N_("Stone House"),    engine::N_("Christmas House"),
        engine::N_("Japan House"),    engine::N_("Greece House"),   engine::N_("College House"),
        engine::N_("Capsule House"),  engine::N_("Bachelor House"), engine::N_("Red House"),
        engine::N_("Metal House"),    engine::N_("Green House"),    engine::N_("Velmor House"),
        engine::N_("Brief House"),    engine::N_("Vintage House"),  engine::N_("Fashion House"),
        engine::N_("Rose House"),     engine::N_("Lodge House"),    engine::N_("Sky House"),
        engine::N_("Girl House"),     engine::N_("Music House"),    engine::N_("Retro House"),
        engine::N_("Easy House"),     engine::N_("SOHO House"),     engine::N_("Rural House"),
        engine::N_("Vacation House"), engine::N_("Shell House")};
    for (int t = 0; t < 26; ++t) {
        // Positions of Rose, Lodge, Music and Rural House; the promotion keys below use the same
        // numbers.
        const bool special = t == 15 || t == 16 || t == 19 || t == 23;
        addRow(ShopGenreApartment, t, special ? 1 : 0, apartments[t]);
    }

    // This row lands at index 26, after the apartments; genres 3 to 6 start at 34, 42, 49 and 56.
    addRow(2, 0, 0, engine::N_("Hat"), engine::N_("Top Hat"), engine::N_("Cap"), engine::N_("Sun Hat"));
    addRow(2, 1, 0, engine::N_("Handbags"), engine::N_("Purse"), engine::N_("Wallet"), engine::N_("Baby"));
    addRow(2, 2, 0, engine::N_("Hat"), engine::N_("Diaper"), engine::N_("Toys"), engine::N_("Baby Carriage"));
    addRow(2, 3, 0, engine::N_("Shoes"), engine::N_("Rain Boots"), engine::N_("Sports Shoes"),
           engine::N_("High-heeled Shoes"));
    addRow(2, 4, 0, engine::N_("Optical"), engine::N_("Myopia Mirror"), engine::N_("Contact Lenses"),
           engine::N_("Sunglasses"));
    addRow(2, 5, 0, engine::N_("Women"), engine::N_("Summer Wear"), engine::N_("Dress"),
           engine::N_("Evening Dress"));
    addRow(2, 6, 0, engine::N_("Men's Store"), engine::N_("Shirt"), engine::N_("Sweater"),
           engine::N_("Suit"));
    addRow(2, 7, 0, engine::N_("Jewelry"), engine::N_("Earring"), engine::N_("Ring"), engine::N_("Necklace"));

    addRow(3, 0, 0, engine::N_("Bar"), engine::N_("Beer"), engine::N_("Wine"), engine::N_("Cocktail"));
    addRow(3, 1, 0, engine::N_("Aquaria"), engine::N_("Water Plants"), engine::N_("Fish"),
           engine::N_("Fish Food"));
    addRow(3, 2, 0, engine::N_("Bowling"), engine::N_("Bowling Pins"), engine::N_("Bowling Ball"),
           engine::N_("VIP Member"));
    addRow(3, 3, 0, engine::N_("Billiard"), engine::N_("Billiard Balls"), engine::N_("Billiard Cue"),
           engine::N_("Billiard Table"));
    addRow(3, 4, 0, engine::N_("Natatorium"), engine::N_("Swimsuit"), engine::N_("Swimming Goggles"),
           engine::N_("Life Buoy"));
    addRow(3, 5, 1, engine::N_("Magic Shop"), engine::N_("Love Potions"), engine::N_("Magic Book"),
           engine::N_("Wizard Hat"));
    addRow(3, 6, 0, engine::N_("Yoga"), engine::N_("Yoga Music"), engine::N_("Yoga Blanket"),
           engine::N_("Yoga Class"));
    addRow(3, 7, 0, engine::N_("Movie"), engine::N_("Popcorn"), engine::N_("3D Glasses"), engine::N_("Film"));

    addRow(4, 0, 0, engine::N_("Coffee Shop"), engine::N_("Coffee"), engine::N_("Mocha"),
           engine::N_("Chocolate Cake"));
    addRow(4, 1, 0, engine::N_("Barber Shop"), engine::N_("Haircut"), engine::N_("Dye Hair"),
           engine::N_("Perm"));
    addRow(4, 2, 0, engine::N_("Gym"), engine::N_("Dumbbell"), engine::N_("Treadmill"),
           engine::N_("Yoga Ball"));
    addRow(4, 3, 0, engine::N_("Laundry"), engine::N_("Washing Powder"), engine::N_("Washing Fluid"),
           engine::N_("Dry Cleaning"));
    addRow(4, 4, 0, engine::N_("Bank"), engine::N_("Currency Exchange"), engine::N_("Safe"),
           engine::N_("Gold Bullion"));
    addRow(4, 5, 0, engine::N_("Travel"), engine::N_("Air Travel"), engine::N_("Passport"),
           engine::N_("Hotel Order"));
    addRow(4, 6, 0, engine::N_("Hospital"), engine::N_("X-Ray"), engine::N_("Blood Transfusion"),
           engine::N_("ECG"));

    addRow(5, 0, 0, engine::N_("Ice Cream"), engine::N_("Ice Pop"), engine::N_("Ice Cream Cone"),
           engine::N_("Sundae"));
    addRow(5, 1, 0, engine::N_("Sushi"), engine::N_("Salmon Sushi"), engine::N_("Ramen"), engine::N_("Sake"));
    addRow(5, 2, 0, engine::N_("Pizza"), engine::N_("Italia Pizza"), engine::N_("Muffin"),
           engine::N_("Baguette"));
    addRow(5, 3, 0, engine::N_("Hot Dogs"), engine::N_("Sausages"), engine::N_("Cone"),
           engine::N_("Cheese Hot Dog"));
    addRow(5, 4, 0, engine::N_("Italian"), engine::N_("Italian Sandwich"), engine::N_("Spaghetti"),
           engine::N_("Cream Cake"));
    addRow(5, 5, 0, engine::N_("Bread"), engine::N_("Juice"), engine::N_("Sliced Bread"),
           engine::N_("Baking Glove"));
    addRow(5, 6, 0, engine::N_("Fast Food"), engine::N_("Cola"), engine::N_("Potato Chips"),
           engine::N_("Hamburger"));

    addRow(6, 0, 0, engine::N_("Fruit"), engine::N_("Apple"), engine::N_("Banana"), engine::N_("Pineapple"));
    addRow(6, 1, 0, engine::N_("Flower Shop"), engine::N_("Flower"), engine::N_("Flower Pot"),
           engine::N_("Watering Can"));
    addRow(6, 2, 0, engine::N_("Sport"), engine::N_("Jumping Rope"), engine::N_("Tennis Racquet"),
           engine::N_("Rugby"));
    addRow(6, 3, 0, engine::N_("Electronics"), engine::N_("Toaster"), engine::N_("Refrigerator"),
           engine::N_("Home Theater"));
    addRow(6, 4, 0, engine::N_("Furniture"), engine::N_("Table Lamp"), engine::N_("Chair"),
           engine::N_("Desk"));
    addRow(6, 5, 0, engine::N_("House Depot"), engine::N_("Wall Brush"), engine::N_("Paint"),
           engine::N_("Drill"));
    addRow(6, 6, 0, engine::N_("Book Store"), engine::N_("Dictionary"), engine::N_("Series Books"),
           engine::N_("Hardcover"));
    addRow(6, 7, 1, engine::N_("Toy Store"), engine::N_("Teddy Bear"), engine::N_("Rocking Horse"),
           engine::N_("Doll"));
    addRow(6, 8, 0, engine::N_("Music"), engine::N_("Guitar"), engine::N_("Violin"), engine::N_("Piano"));

    // Called during construction, so this virtual call runs ObjectDefs' own version. The keys use
    // the zero-based type, unlike the image names: Magic Shop is 3_5_promo but 3_6_up.png.
    setSpecialShopPromoText({
        {"1_15_promo",
         engine::N_("Do you want a romantic house? Get this ROSE house for your tower citizens!")},
        {"1_16_promo",
         engine::N_("Build a lodge house to let tower citizens enjoy the fun of national parks!")},
        {"1_19_promo",
         engine::N_("Get this gorgeous music house to entertain tower citizens with great music!")},
        {"1_23_promo",
         engine::N_("Get this rural house to let tower citizens enjoy the peace of rural town!")},
        {"3_5_promo", engine::N_("Get this amazing Magic shop to feel the magics flowing around the tower!")},
        {"6_7_promo", engine::N_("Get this toy store to enjoy the endless fun of toys!")},
    });
}

// -1 is no row index, so callers must test for it before using the result with rowAt().
int32_t ObjectDefs::genreFirstIndex(int32_t genre) const {
    return (genre >= 1 && genre <= 6) ? genreFirstIndex_[genre - 1] : -1;
}

// The result is never null. A caller that must tell a miss from a real row 0 compares the returned
// genre and typeInGenre with what it asked for. The row belongs to the catalogue and must not be
// freed.
const ShopObjectDef* ObjectDefs::getShopObjectDefByGenreAndShopTypeInGenre(int32_t genre,
                                                                           int32_t typeInGenre) const {
    // Only genres 1..6 may index the first-row table; anything else takes the linear search.
    if (genre >= 1 && genre <= 6 && typeInGenre >= 0) {
        // Widened to 64 bits so a huge typeInGenre cannot overflow the sum. Genre 3, type 5 gives
        // 34 + 5 = 39, the Magic Shop row.
        const int64_t candidate = static_cast<int64_t>(genreFirstIndex_[genre - 1]) + typeInGenre;
        if (candidate < rowCount_) {
            const ShopObjectDef& d = defs_[candidate];
            // The sum can run into the next genre: genre 2, type 8 gives 26 + 8 = 34, the first
            // row of genre 3. This check rejects it, and the scan then ends at row 0.
            if (d.genre == genre && d.typeInGenre == typeInGenre) return &d;
        }
    }
    return getShopObjectDefByGenreSlowAndShopTypeInGenre(genre, typeInGenre);
}

const ShopObjectDef* ObjectDefs::getShopObjectDefByGenreSlowAndShopTypeInGenre(int32_t genre,
                                                                               int32_t typeInGenre) const {
    // Stops at rowCount_, since the slots past it hold no row. For a duplicate pair the lowest
    // index would win.
    for (int i = 0; i < rowCount_; ++i) {
        if (defs_[i].genre == genre && defs_[i].typeInGenre == typeInGenre) return &defs_[i];
    }
    return &defs_[0];
}

// Reads no catalogue data, so it works before the catalogue is built.
const char* ObjectDefs::shopName4Gerne(int32_t genre) {
    switch (genre) {
        case ShopGenreApartment:
            return engine::N_("Apartment");
        case ShopGenreApparel:
            return engine::N_("Apparel");
        case ShopGenreEntertainment:
            return engine::N_("Fun");
        case ShopGenreService:
            return engine::N_("Service");
        case ShopGenreRestaurant:
            return engine::N_("Restaurant");
        case ShopGenreRetail:
            return engine::N_("Retail");
        default:
            return nullptr;
    }
}

// Takes the zero-based type, as the keys do, and find() adds no entry for a missing key. The
// returned pointer leads into the stored map, so copy the text if it must outlast a call of
// setSpecialShopPromoText().
const char* ObjectDefs::promoTextFor(int32_t genre, int32_t typeInGenre) const {
    auto it = promoText_.find(format("%d_%d_promo", genre, typeInGenre));
    return it == promoText_.end() ? nullptr : it->second.c_str();
}
