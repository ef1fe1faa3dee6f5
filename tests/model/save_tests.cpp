// The save coding: a rich world survives, members keep their order, each decoding rule, objects
// coded through document nodes, and loaded state that must start fresh.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/storage/FileUtils.h"
#include "model/ObjectDefs.h"
#include "model/SaveFile.h"
#include "model/TarnPerson.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnTransport.h"
#include "model/TarnWorld.h"
#include "model/WorldCoding.h"
#include "tests/support/FileText.h"
#include "SaveJsonOracle.h"
#include "SaveTest.h"

namespace {

namespace fs = std::filesystem;

// Saves and loads through a real file, then compares the worlds member by member and once more as
// text. The single checks in between name values that are easy to lose on the way.
TEST_F(SaveTest, RichWorldSurvivesSaveAndLoad) {
    WorldPtr w = richWorld();
    ASSERT_TRUE(SaveFile::save(*w, path_));
    // The saving flag must be down again once save returns.
    EXPECT_FALSE(w->getIsSaving());
    WorldPtr back = SaveFile::loadWorldFromFileImp(path_);
    ASSERT_TRUE(back);
    expectSameWorld(*w, *back);
    // This time is above 4,294,967,295, the largest unsigned 32-bit number, so cutting it to 32
    // bits anywhere on the way would change it.
    EXPECT_EQ(back->getShops()[1]->getStartTime(), 5'000'000'123);
    EXPECT_EQ(back->getShops()[1]->getProducts()[2]->getStartTime(), 5'000'003'123);
    ASSERT_TRUE(back->getTransport());
    // The two grades differ, so a loader that filled both from one member would be caught.
    EXPECT_EQ(back->getTransport()->getSpeedGrade(), 4);
    EXPECT_EQ(back->getTransport()->getDisplayGrade(), 2);
    // The floor's link to its world is not a member of the file. Loading has to set it, and to the
    // new world rather than the saved one.
    EXPECT_EQ(back->getShops()[1]->getWorld(), back.get());
    EXPECT_EQ(SaveFile::serialize(*back), readAll(path_)) << "a loaded world saves to the same text";
}

TEST_F(SaveTest, MembersAreWrittenInTableOrder) {
    WorldPtr w = richWorld();
    // Node keeps members in the order of the text. The plain nlohmann::json type sorts its keys
    // and would hide a change of order.
    Node doc = Node::parse(SaveFile::serialize(*w));
    auto keys = [](const Node& n) {
        std::vector<std::string> k;
        for (auto it = n.begin(); it != n.end(); ++it) k.push_back(it.key());
        return k;
    };
    using K = std::vector<std::string>;
    // Whole lists are compared, so an added or dropped member fails as surely as a moved one. The
    // transport has no member of its own: a loaded world makes it anew, with its display grade
    // taken from carDisplayGrade.
    EXPECT_EQ(keys(doc), (K{"worldDataVersion", "totalCoins", "bestCarGrade", "carDisplayGrade",
                            "playerAvatar", "dailyGiftPaidDay", "residents", "shops"}));
    EXPECT_EQ(
        keys(doc["shops"][0]),
        (K{"name", "shopID", "doorNumber", "shopLevel", "shopGenre", "shopTypeInGenre", "status", "startTime",
           "buildPeriod", "productRevenueFactor", "roofTop", "residents", "workers", "products"}));
    // A product's name is not written. It comes back from the catalogue row of its floor, as the
    // decoding cases below show.
    EXPECT_EQ(keys(doc["shops"][0]["products"][0]),
              (K{"productOrderID", "status", "startTime", "preparePeriod", "sellPeriod", "price"}));
    EXPECT_EQ(keys(doc["residents"][0]),
              (K{"personID", "name", "homeShopID", "workShopID", "skills", "imageParts", "vipType", "sex",
                 "djShopGenre", "djShopType", "purchasedAvatars"}));
    EXPECT_EQ(doc["residents"][0]["imageParts"].size(), 12u);
}

// Each case edits the base document and checks one decoding rule of the coding itself (the
// loader's checks of shape and rules before and after it are SaveRefusalTest's).
TEST_F(SaveTest, DecodingRules) {
    // Builds a floor that is complete except for its genre and status, which each case chooses.
    // The products carry only their order ids, so whatever else a case finds in them comes from
    // its own edit or from the decoding.
    auto shopJson = [](int genre, int status) {
        Node s = Node::parse(R"({"name": "F", "shopID": 3, "doorNumber": 0, "shopLevel": 1,
            "shopTypeInGenre": 0, "startTime": 0, "buildPeriod": 5, "productRevenueFactor": 20,
            "roofTop": 0, "residents": [], "workers": [],
            "products": [{"productOrderID": 1}, {"productOrderID": 2}, {"productOrderID": 3}]})");
        s["shopGenre"] = genre;
        s["status"] = status;
        return s;
    };
    // Each row has an edit for the document and a check on the decoded world. The edits that build
    // floors capture shopJson by reference, which is fine because the table never outlives this
    // test.
    struct Case {
        const char* what;
        std::function<void(Node&)> edit;
        std::function<void(TarnWorld&)> check;
    } cases[] = {
        {"selling started becomes selling shown",
         [&](Node& d) { d["shops"] = Node::array({shopJson(ShopGenreRestaurant, 6)}); },
         [](TarnWorld& w) { EXPECT_EQ(w.getShops()[0]->getStatus(), ShopStatusSellingShown); }},
        {"apartment needing restock becomes open",
         [&](Node& d) { d["shops"] = Node::array({shopJson(ShopGenreApartment, 5)}); },
         [](TarnWorld& w) { EXPECT_EQ(w.getShops()[0]->getStatus(), ShopStatusOpen); }},
        {"apartment keeps rent ready",
         [&](Node& d) { d["shops"] = Node::array({shopJson(ShopGenreApartment, 9)}); },
         [](TarnWorld& w) { EXPECT_EQ(w.getShops()[0]->getStatus(), ShopStatusRentReady); }},
        {"apartment under construction stays so",
         [&](Node& d) { d["shops"] = Node::array({shopJson(ShopGenreApartment, 0)}); },
         [](TarnWorld& w) { EXPECT_EQ(w.getShops()[0]->getStatus(), ShopStatusUnderConstruction); }},
        {"commercial floor gets product names from its row",
         [&](Node& d) { d["shops"] = Node::array({shopJson(ShopGenreRestaurant, 1)}); },
         [](TarnWorld& w) {
             // Neither name is in the JSON: the floor there is called "F" and its products have no
             // name. Genre and type pick the catalogue row that supplies both.
             EXPECT_EQ(w.getShops()[0]->getProducts()[0]->getName(), "Ice Pop");
             EXPECT_EQ(w.getShops()[0]->getDef()->name, "Ice Cream");
         }},
        {"display grade 0 takes the best grade", [](Node& d) { d["carDisplayGrade"] = 0; },
         [](TarnWorld& w) {
             // The base document's best grade is 3. A display grade of 0 is replaced by it, and
             // the transport has to receive the settled value rather than the 0 from the file.
             EXPECT_EQ(w.getCarDisplayGrade(), 3);
             EXPECT_EQ(w.getTransport()->getDisplayGrade(), 3);
         }},
        {"no display grade takes the best grade", [](Node& d) { d.erase("carDisplayGrade"); },
         [](TarnWorld& w) { EXPECT_EQ(w.getCarDisplayGrade(), 3); }},
        {"no avatar gets a new one", [](Node& d) { d.erase("playerAvatar"); },
         [](TarnWorld& w) { EXPECT_NE(w.getPlayerAvatar(), nullptr); }},
        {"seven skills load the first five",
         [](Node& d) {
             d["residents"] = Node::array({Node::parse(R"({"personID": 0, "skills": [1,2,3,4,5,6,7],
                 "imageParts": [1,2,3,4,5,6,7,8,9,10,11,12,13,14]})")});
         },
         [](TarnWorld& w) {
             EXPECT_EQ(w.getResidents()[0]->getSkills(), (TarnPerson::Skills{1, 2, 3, 4, 5}));
             // Index 11 is the last of the twelve parts, so the 13 and 14 in the file are dropped,
             // as skills 6 and 7 are.
             EXPECT_EQ(w.getResidents()[0]->getImageParts()[11], 12);
         }},
        {"short arrays and null entries",
         [](Node& d) {
             d["residents"] = Node::array({Node::parse(R"({"personID": 0, "skills": [null, 4, null, 2],
                 "imageParts": [2]})")});
         },
         [](TarnWorld& w) {
             // A null takes up no slot: the 4 stands second in the file but lands first, the 2
             // follows it, and the remaining slots are 0.
             EXPECT_EQ(w.getResidents()[0]->getSkills(), (TarnPerson::Skills{4, 2, 0, 0, 0}));
             EXPECT_EQ(w.getResidents()[0]->getImageParts()[0], 2);
             EXPECT_EQ(w.getResidents()[0]->getImageParts()[1], 0);
         }},
        {"null members keep initial values",
         [](Node& d) {
             // A null member is treated as if it were absent, so each check below expects the
             // value a new object starts with.
             d["totalCoins"] = nullptr;
             d["residents"] =
                 Node::parse(R"([null, {"personID": 4, "name": null, "homeShopID": null}, null])");
             d["shops"] = nullptr;
         },
         [](TarnWorld& w) {
             EXPECT_EQ(w.getTotalCoins(), 0);
             // Null entries in the list make no person. The count is asserted first because the
             // next lines index into the list.
             ASSERT_EQ(w.getResidents().size(), 1u);
             EXPECT_EQ(w.getResidents()[0]->getName(), "Pello Marsk");
             EXPECT_EQ(w.getResidents()[0]->getHomeShopID(), -1);
             EXPECT_TRUE(w.getShops().empty());
         }},
        {"null and non-number ids in id lists are skipped",
         [&](Node& d) {
             Node s = shopJson(ShopGenreApartment, 1);
             // Only the numbers 2 and 7 are kept, in file order. A string in an id list makes
             // SaveFile::decode refuse the file; the coding on its own just passes over it.
             s["residents"] = Node::parse(R"([null, 2, "x", 7])");
             s["workers"] = Node::parse(R"([null])");
             // The null beside the floor must not become a floor, hence the count of 1 below.
             d["shops"] = Node::array({s, nullptr});
         },
         [](TarnWorld& w) {
             ASSERT_EQ(w.getShops().size(), 1u);
             EXPECT_EQ(w.getShops()[0]->getResidents(), (std::vector<int32_t>{2, 7}));
             EXPECT_TRUE(w.getShops()[0]->getWorkers().empty());
         }},
        {"start times beyond 32 bits",
         [&](Node& d) {
             Node s = shopJson(ShopGenreRetail, 8);
             // Both times have nothing but zeros in their low 32 bits, so a cut to 32 bits would
             // give 0 and not a near miss. The second is negative, which covers the sign as well.
             s["startTime"] = int64_t{1} << 40;
             s["products"][1]["startTime"] = int64_t{-1} << 35;
             d["shops"] = Node::array({s});
         },
         [](TarnWorld& w) {
             EXPECT_EQ(w.getShops()[0]->getStartTime(), int64_t{1} << 40);
             EXPECT_EQ(w.getShops()[0]->getProducts()[1]->getStartTime(), int64_t{-1} << 35);
         }},
        {"fewer than three products are repaired with empty slots",
         [&](Node& d) {
             Node s = shopJson(ShopGenreRestaurant, 1);
             // Only the first of the three entries is an object. The number and the null are no
             // products, so slots 1 and 2 have to be made up.
             s["products"] = Node::parse(R"([{"productOrderID": 1, "status": 3, "price": 77}, 5, null])");
             d["shops"] = Node::array({s});
         },
         [](TarnWorld& w) {
             const auto& p = w.getShops()[0]->getProducts();
             ASSERT_EQ(p.size(), 3u);
             EXPECT_EQ(p[0]->getPrice(), 77);
             EXPECT_EQ(p[0]->getStatus(), ProductStatusSelling);
             for (int k : {1, 2}) {
                 // A slot's order id is its index plus one, so the made-up slots get 2 and 3.
                 EXPECT_EQ(p[k]->getProductOrderID(), k + 1);
                 EXPECT_EQ(p[k]->getStatus(), ProductStatusEmpty);
                 EXPECT_EQ(p[k]->getPreparePeriod(), 20 << k);  // factor 20: 20, 40, 80 minutes
                 EXPECT_EQ(p[k]->getSellPeriod(), 40 << k);
                 // Each slot doubles the one before it. For slots 1 and 2 the sell periods are 80
                 // and 160 and the prices 1200 and 2400.
                 EXPECT_EQ(p[k]->getPrice(), 600 << k);
             }
             // Made-up slots are named from the catalogue too, by their place on the floor.
             EXPECT_EQ(p[2]->getName(), "Sundae");
         }},
        {"more than three products keep the first three",
         [&](Node& d) {
             Node s = shopJson(ShopGenreRestaurant, 1);
             // shopJson already holds three products, so this one is the fourth and must be
             // dropped.
             s["products"].push_back(Node::parse(R"({"productOrderID": 9})"));
             d["shops"] = Node::array({s});
         },
         [](TarnWorld& w) { EXPECT_EQ(w.getShops()[0]->getProducts().size(), 3u); }},
        {"repeated and missing person ids are left out",
         [](Node& d) {
             // The first holder of an id wins, so "A" stays and "B" goes. "C" has no id and 7 is
             // not an object, so two of the five entries remain.
             d["residents"] = Node::parse(R"([{"personID": 1, "name": "A"}, {"personID": 1, "name": "B"},
                 {"name": "C"}, 7, {"personID": 2}])");
         },
         [](TarnWorld& w) {
             ASSERT_EQ(w.getResidents().size(), 2u);
             EXPECT_EQ(w.getResidents()[0]->getName(), "A");
             EXPECT_EQ(w.getResidents()[1]->getPersonID(), 2);
         }},
        {"floors take door numbers from their place",
         [&](Node& d) {
             Node a = shopJson(ShopGenreApartment, 1), b = shopJson(ShopGenreRetail, 1);
             // Both floors claim door 5, and both carry shopID 3 from shopJson. The coding keeps
             // the two floors and numbers them 0 and 1 by place; repeated floor ids are refused by
             // SaveFile::decode, not here.
             a["doorNumber"] = 5;
             b["doorNumber"] = 5;
             d["shops"] = Node::array({a, b});
         },
         [](TarnWorld& w) {
             EXPECT_EQ(w.getShops()[0]->getDoorNumber(), 0);
             EXPECT_EQ(w.getShops()[1]->getDoorNumber(), 1);
         }},
        {"wrong member types are ignored by the coding",
         [](Node& d) {
             // SaveFile::decode refuses each of these types. Here the coding is shown to stand on
             // its own: it keeps the initial values and does not read true as grade 1.
             d["totalCoins"] = "lots";
             d["bestCarGrade"] = true;
             d["playerAvatar"] = Node::array();
             d["residents"] = Node::object();
         },
         [](TarnWorld& w) {
             EXPECT_EQ(w.getTotalCoins(), 0);
             EXPECT_EQ(w.getBestCarGrade(), 0);
             EXPECT_NE(w.getPlayerAvatar(), nullptr);
             EXPECT_TRUE(w.getResidents().empty());
         }},
        {"unknown statuses are settled",
         [&](Node& d) {
             Node s = shopJson(ShopGenreRetail, 99);
             s["products"][0]["status"] = -4;
             d["shops"] = Node::array({s});
         },
         [](TarnWorld& w) {
             // A floor status it does not know becomes open, and a product status it does not know
             // becomes empty.
             EXPECT_EQ(w.getShops()[0]->getStatus(), ShopStatusOpen);
             EXPECT_EQ(w.getShops()[0]->getProducts()[0]->getStatus(), ProductStatusEmpty);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Node doc = baseDocument();
        c.edit(doc);
        const std::string text = doc.dump();
        SaveJson parsed;
        ASSERT_TRUE(parsed.parse(text));
        WorldPtr w = TarnWorld::create();
        // Decodes the parsed tree directly. Through SaveFile::decode, rows such as the wrong
        // member types would be refused before reaching the rules tested here.
        ASSERT_TRUE(WorldCoding::decodeWorld(*w, parsed, parsed.root()));
        c.check(*w);
    }
}

// Every object codes itself on the save file's own tree: it reads a node of a parsed document and
// writes itself to the save writer, exactly as it stands in the whole-world file.
TEST_F(SaveTest, ObjectsCodeThroughDocumentNodes) {
    // Compares three ways of coding the same data: the whole world, a floor or product read from
    // inside the world's tree, and one object written as its own document.
    WorldPtr w = richWorld();
    SaveJson::Writer out;
    w->encodeWithJson(out);
    EXPECT_EQ(out.text(), SaveFile::serialize(*w));
    SaveJson doc;
    ASSERT_TRUE(doc.parse(out.text()));
    WorldPtr back = TarnWorld::createWithJson(doc, doc.root());
    ASSERT_TRUE(back);
    expectSameWorld(*w, *back);
    // createWithJson makes a new world, while initWithJson fills one that exists. Both must give
    // the same result.
    WorldPtr into = TarnWorld::create();
    EXPECT_TRUE(into->initWithJson(doc, doc.root()));
    expectSameWorld(*w, *into);

    // Both sides of the later comparisons use this sorted type, so they compare members and values
    // and not their order, which MembersAreWrittenInTableOrder covers.
    const nlohmann::json whole = toGeneral(doc, doc.root());
    auto member = [&doc](const SaveJson::Value& object, std::string_view key) -> const SaveJson::Value& {
        // An object's members are reached by index, so the search walks them and compares keys.
        for (uint32_t m = 0; m < object.count; ++m)
            if (doc.key(object, m) == key) return doc.child(object, m);
        ADD_FAILURE() << "no member " << key;
        // The lambda returns a reference and needs some valid node to return. The failure is
        // already recorded, so the root serves.
        return doc.root();
    };
    // One object written on its own, as a document of its own.
    auto alone = [](JSONCoding& object) {
        SaveJson::Writer w;
        object.encodeWithJson(w);
        // With exceptions turned off, bad text gives a discarded value, which fails the comparison
        // instead of ending the test with a throw.
        return nlohmann::json::parse(w.text(), nullptr, false);
    };

    TarnShop& bar = *w->getShops()[1];
    // This node lies inside the world's document, which shows that a floor can be read from where
    // it stands and not only from a root.
    const SaveJson::Value& barNode = doc.child(member(doc.root(), "shops"), 1);
    engine::RefPtr<TarnShop> floorBack = TarnShop::create();
    ASSERT_TRUE(floorBack->initWithJson(doc, barNode));
    expectSameShop(bar, *floorBack);
    EXPECT_EQ(floorBack->getProducts()[0]->getName(), "Beer") << "names from the catalogue row";
    EXPECT_EQ(alone(bar), whole["shops"][1]);
    // Takes a copy of the floor out of a temporary document, so it can be edited and written as a
    // document of its own.
    Node edited = Node::parse(SaveFile::serialize(*w))["shops"][1];
    edited["status"] = ShopStatusSellingStarted;
    const std::string editedText = edited.dump();
    SaveJson editedDoc;
    ASSERT_TRUE(editedDoc.parse(editedText));
    // The same floor object is filled a second time, so its status has to be replaced by the one
    // in the edited document.
    ASSERT_TRUE(floorBack->initWithJson(editedDoc, editedDoc.root()));
    EXPECT_EQ(floorBack->getStatus(), ShopStatusSellingShown) << "the load rules apply";

    const TarnProduct& slot = *bar.getProducts()[2];
    engine::RefPtr<TarnProduct> productBack = TarnProduct::create();
    ASSERT_TRUE(productBack->initWithJson(doc, doc.child(member(barNode, "products"), 2)));
    EXPECT_EQ(productBack->getStartTime(), slot.getStartTime());
    EXPECT_EQ(productBack->getPrice(), slot.getPrice());
    EXPECT_EQ(productBack->getStatus(), slot.getStatus());
    EXPECT_EQ(alone(*bar.getProducts()[2]), whole["shops"][1]["products"][2]);

    // Each of these texts is valid JSON, which the assertion on parse confirms, so the failures
    // below come from the objects turning down a root that is not an object.
    for (const char* notAnObject : {"[]", "42", "null", "\"x\""}) {
        SaveJson other;
        ASSERT_TRUE(other.parse(notAnObject));
        EXPECT_FALSE(TarnWorld::createWithJson(other, other.root())) << notAnObject;
        EXPECT_FALSE(TarnWorld::create()->initWithJson(other, other.root()));
        EXPECT_FALSE(TarnShop::create()->initWithJson(other, other.root()));
        EXPECT_FALSE(TarnProduct::create()->initWithJson(other, other.root()));
    }
}

TEST_F(SaveTest, LoadedPersonStartsWithFreshRunTimeState) {
    auto p = makePerson(3, 1, 2, 5);
    // These four values are run-time state with no member in the file. They are set to show that
    // writing the person leaves them behind.
    p->setMoveInNotification(2);
    p->setShowupAtWork(true);
    p->setVisitShopID(4);
    p->setIsRichVisitor(true);
    SaveJson::Writer out;
    p->encodeWithJson(out);
    SaveJson doc;
    ASSERT_TRUE(doc.parse(out.text()));
    auto q = engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
    // The target starts with leftovers of its own, and its visit to floor 9 differs from the saved
    // person's 4. Loading must clear both, so a reused object ends with -1, no visit.
    q->setMoveInNotification(1);
    q->setShowupAtWork(true);
    q->setVisitShopID(9);
    q->setIsRichVisitor(true);
    EXPECT_TRUE(q->initWithJson(doc, doc.root()));
    expectSamePerson(*p, *q);
    EXPECT_EQ(q->getMoveInNotification(), 0);
    EXPECT_FALSE(q->getShowupAtWork());
    EXPECT_EQ(q->getVisitShopID(), -1);
    EXPECT_FALSE(q->getIsRichVisitor());
    EXPECT_FALSE(q->walkingStarted());
}

TEST_F(SaveTest, ReorderedAndUnknownKeysLoadTheSameWorld) {
    WorldPtr w = richWorld();
    const std::string canonical = SaveFile::serialize(*w);
    // Reverse every object's members and add keys the reader does not know, at every level.
    std::function<nlohmann::json(const Node&)> scramble = [&](const Node& n) -> nlohmann::json {
        if (n.is_object()) {
            nlohmann::json o = nlohmann::json::object();  // sorted keys: a different order
            for (auto it = n.begin(); it != n.end(); ++it) o[it.key()] = scramble(it.value());
            o["zzUnknown"] = {{"nested", {1, 2, 3}}};
            // Capitals sort before small letters, so this key comes ahead of the known members and
            // "zzUnknown" comes after them. The reader meets strange keys at both ends of every
            // object.
            o["AAA"] = "x";
            o["TotalCoins"] = 1;  // keys are case-sensitive
            return o;
        }
        if (n.is_array()) {
            nlohmann::json a = nlohmann::json::array();
            // List order is kept, because place carries meaning: floors take their door numbers
            // from it.
            for (const auto& e : n) a.push_back(scramble(e));
            return a;
        }
        // The two JSON types differ only in how they hold objects, so a plain value is carried
        // across by way of its text.
        return nlohmann::json::parse(n.dump());
    };
    const std::string scrambled = scramble(Node::parse(canonical)).dump();
    // Makes sure the strange keys really reached the text; without them the comparison below would
    // prove little.
    ASSERT_NE(scrambled.find("\"AAA\""), std::string::npos);
    WorldPtr back = SaveFile::parseWorld(scrambled);
    ASSERT_TRUE(back);
    expectSameWorld(*w, *back);
    // Saving again gives the original text, so unknown keys are dropped on loading and the fixed
    // member order returns.
    EXPECT_EQ(SaveFile::serialize(*back), canonical);
}

}  // namespace
