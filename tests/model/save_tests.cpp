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
#include "tests/support/SaveFolderTest.h"

namespace {

namespace fs = std::filesystem;
using Node = nlohmann::ordered_json;  // documents edited by the tests
using WorldPtr = engine::RefPtr<TarnWorld>;

engine::RefPtr<TarnPerson> makePerson(int64_t id, int32_t home, int32_t work, int32_t seed) {
    auto p = engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
    p->setPersonID(id);
    p->setName("Person " + std::to_string(seed) + " \xE2\x98\x85 \"q\"");
    p->setHomeShopID(home);
    p->setWorkShopID(work);
    for (int i = 0; i < 5; ++i) p->getSkills()[i] = (seed + i) % 5 + 1;
    for (int i = 0; i < 12; ++i) p->getImageParts()[i] = seed * 3 + i;
    p->setVipType(seed % 4);
    p->setSex(seed % 2);
    p->setDreamJobShopGenre(2 + seed % 5);
    p->setDreamJobShopTypeInGenre(seed % 7);
    if (seed % 2) {
        p->purchaseAvatarsex(10002, 1);
        p->purchaseAvatarsex(10000 + seed, 0);
    }
    return p;
}

engine::RefPtr<TarnShop> makeShop(ShopGenre genre, int32_t type, int32_t id, int32_t door, ShopStatus status,
                                  int64_t startTime) {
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
        p->setStatus(static_cast<ProductStatus>((id + k) % 5));
        p->setStartTime(startTime + 1000 * k);
        p->setPreparePeriod(10 * k + id);
        p->setSellPeriod(20 * k + id);
        p->setPrice(300 * k + id);
        products.push_back(p);
    }
    s->setProducts(std::move(products));
    return s;
}

// A world that uses every saved field with values that differ from their defaults.
WorldPtr richWorld() {
    WorldPtr w = TarnWorld::create();
    w->setWorldDataVersion(1);
    w->setTotalCoins(123456);
    w->setBestCarGrade(4);
    w->setCarDisplayGrade(2);
    w->setDailyGiftPaidDay(1'700'006'400);
    w->setPlayerAvatar(makePerson(-1, -1, -1, 7).get());
    const int64_t farFuture = 5'000'000'123;  // beyond 32 bits
    auto home = makeShop(ShopGenreApartment, 3, 4, 0, ShopStatusRentReady, 0);
    home->setResidents({0, 5, 2});
    auto bar = makeShop(ShopGenreEntertainment, 0, 9, 1, ShopStatusRestocking, farFuture);
    bar->setWorkers({5, 2});
    auto hall = makeShop(ShopGenreRetail, 8, 11, 2, ShopStatusUnderConstruction, 1'700'000'000);
    w->setShops({home, bar, hall});
    w->setResidents({makePerson(0, 4, -1, 1), makePerson(5, 4, 9, 2), makePerson(2, 4, 9, 3)});
    return w;
}

void expectSamePerson(TarnPerson& a, TarnPerson& b) {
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

void expectSameShop(const TarnShop& a, const TarnShop& b) {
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

void expectSameWorld(TarnWorld& a, TarnWorld& b) {
    EXPECT_EQ(a.getWorldDataVersion(), b.getWorldDataVersion());
    EXPECT_EQ(a.getTotalCoins(), b.getTotalCoins());
    EXPECT_EQ(a.getBestCarGrade(), b.getBestCarGrade());
    EXPECT_EQ(a.getCarDisplayGrade(), b.getCarDisplayGrade());
    EXPECT_EQ(a.getDailyGiftPaidDay(), b.getDailyGiftPaidDay());
    ASSERT_TRUE(a.getPlayerAvatar() && b.getPlayerAvatar());
    expectSamePerson(*a.getPlayerAvatar(), *b.getPlayerAvatar());
    ASSERT_EQ(a.getResidents().size(), b.getResidents().size());
    for (size_t i = 0; i < a.getResidents().size(); ++i)
        expectSamePerson(*a.getResidents()[i], *b.getResidents()[i]);
    ASSERT_EQ(a.getShops().size(), b.getShops().size());
    for (size_t i = 0; i < a.getShops().size(); ++i) expectSameShop(*a.getShops()[i], *b.getShops()[i]);
}

class SaveTest : public SaveFolderTest {
  protected:
    SaveTest() : SaveFolderTest("save_test") {}
    // Members of a minimal valid document, to which a case adds or replaces its own.
    static Node baseDocument() {
        return Node::parse(R"({"worldDataVersion": 1, "totalCoins": 500, "bestCarGrade": 3,
            "carDisplayGrade": 2, "playerAvatar": {"personID": -1, "name": "Owner"},
            "residents": [], "shops": []})");
    }
    std::vector<fs::path> filesInDir() const {
        std::vector<fs::path> files;
        for (auto& e : fs::directory_iterator(dir_)) files.push_back(e.path().filename());
        std::sort(files.begin(), files.end());
        return files;
    }
};

TEST_F(SaveTest, RichWorldSurvivesSaveAndLoad) {
    WorldPtr w = richWorld();
    ASSERT_TRUE(SaveFile::save(*w, path_));
    EXPECT_FALSE(w->getIsSaving());
    WorldPtr back = SaveFile::loadWorldFromFileImp(path_);
    ASSERT_TRUE(back);
    expectSameWorld(*w, *back);
    EXPECT_EQ(back->getShops()[1]->getStartTime(), 5'000'000'123);
    EXPECT_EQ(back->getShops()[1]->getProducts()[2]->getStartTime(), 5'000'003'123);
    ASSERT_TRUE(back->getTransport());
    EXPECT_EQ(back->getTransport()->getSpeedGrade(), 4);
    EXPECT_EQ(back->getTransport()->getDisplayGrade(), 2);
    EXPECT_EQ(back->getShops()[1]->getWorld(), back.get());
    EXPECT_EQ(SaveFile::serialize(*back), readAll(path_)) << "a loaded world saves to the same text";
}

TEST_F(SaveTest, MembersAreWrittenInTableOrder) {
    WorldPtr w = richWorld();
    Node doc = Node::parse(SaveFile::serialize(*w));
    auto keys = [](const Node& n) {
        std::vector<std::string> k;
        for (auto it = n.begin(); it != n.end(); ++it) k.push_back(it.key());
        return k;
    };
    using K = std::vector<std::string>;
    EXPECT_EQ(keys(doc), (K{"worldDataVersion", "totalCoins", "bestCarGrade", "carDisplayGrade",
                            "playerAvatar", "dailyGiftPaidDay", "residents", "shops"}));
    EXPECT_EQ(
        keys(doc["shops"][0]),
        (K{"name", "shopID", "doorNumber", "shopLevel", "shopGenre", "shopTypeInGenre", "status", "startTime",
           "buildPeriod", "productRevenueFactor", "roofTop", "residents", "workers", "products"}));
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
    auto shopJson = [](int genre, int status) {
        Node s = Node::parse(R"({"name": "F", "shopID": 3, "doorNumber": 0, "shopLevel": 1,
            "shopTypeInGenre": 0, "startTime": 0, "buildPeriod": 5, "productRevenueFactor": 20,
            "roofTop": 0, "residents": [], "workers": [],
            "products": [{"productOrderID": 1}, {"productOrderID": 2}, {"productOrderID": 3}]})");
        s["shopGenre"] = genre;
        s["status"] = status;
        return s;
    };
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
             EXPECT_EQ(w.getShops()[0]->getProducts()[0]->getName(), "Ice Pop");
             EXPECT_EQ(w.getShops()[0]->getDef()->name, "Ice Cream");
         }},
        {"display grade 0 takes the best grade", [](Node& d) { d["carDisplayGrade"] = 0; },
         [](TarnWorld& w) {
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
             EXPECT_EQ(w.getResidents()[0]->getImageParts()[11], 12);
         }},
        {"short arrays and null entries",
         [](Node& d) {
             d["residents"] = Node::array({Node::parse(R"({"personID": 0, "skills": [null, 4, null, 2],
                 "imageParts": [2]})")});
         },
         [](TarnWorld& w) {
             EXPECT_EQ(w.getResidents()[0]->getSkills(), (TarnPerson::Skills{4, 2, 0, 0, 0}));
             EXPECT_EQ(w.getResidents()[0]->getImageParts()[0], 2);
             EXPECT_EQ(w.getResidents()[0]->getImageParts()[1], 0);
         }},
        {"null members keep initial values",
         [](Node& d) {
             d["totalCoins"] = nullptr;
             d["residents"] =
                 Node::parse(R"([null, {"personID": 4, "name": null, "homeShopID": null}, null])");
             d["shops"] = nullptr;
         },
         [](TarnWorld& w) {
             EXPECT_EQ(w.getTotalCoins(), 0);
             ASSERT_EQ(w.getResidents().size(), 1u);
             EXPECT_EQ(w.getResidents()[0]->getName(), "Pello Marsk");
             EXPECT_EQ(w.getResidents()[0]->getHomeShopID(), -1);
             EXPECT_TRUE(w.getShops().empty());
         }},
        {"null and non-number ids in id lists are skipped",
         [&](Node& d) {
             Node s = shopJson(ShopGenreApartment, 1);
             s["residents"] = Node::parse(R"([null, 2, "x", 7])");
             s["workers"] = Node::parse(R"([null])");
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
             s["products"] = Node::parse(R"([{"productOrderID": 1, "status": 3, "price": 77}, 5, null])");
             d["shops"] = Node::array({s});
         },
         [](TarnWorld& w) {
             const auto& p = w.getShops()[0]->getProducts();
             ASSERT_EQ(p.size(), 3u);
             EXPECT_EQ(p[0]->getPrice(), 77);
             EXPECT_EQ(p[0]->getStatus(), ProductStatusSelling);
             for (int k : {1, 2}) {
                 EXPECT_EQ(p[k]->getProductOrderID(), k + 1);
                 EXPECT_EQ(p[k]->getStatus(), ProductStatusEmpty);
                 EXPECT_EQ(p[k]->getPreparePeriod(), 20 << k);  // factor 20: 20, 40, 80 minutes
                 EXPECT_EQ(p[k]->getSellPeriod(), 40 << k);
                 EXPECT_EQ(p[k]->getPrice(), 600 << k);
             }
             EXPECT_EQ(p[2]->getName(), "Sundae");
         }},
        {"more than three products keep the first three",
         [&](Node& d) {
             Node s = shopJson(ShopGenreRestaurant, 1);
             s["products"].push_back(Node::parse(R"({"productOrderID": 9})"));
             d["shops"] = Node::array({s});
         },
         [](TarnWorld& w) { EXPECT_EQ(w.getShops()[0]->getProducts().size(), 3u); }},
        {"repeated and missing person ids are left out",
         [](Node& d) {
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
        ASSERT_TRUE(WorldCoding::decodeWorld(*w, parsed, parsed.root()));
        c.check(*w);
    }
}

// Every object codes itself on the save file's own tree: it reads a node of a parsed document and
// writes itself to the save writer, exactly as it stands in the whole-world file.
TEST_F(SaveTest, ObjectsCodeThroughDocumentNodes) {
    WorldPtr w = richWorld();
    SaveJson::Writer out;
    w->encodeWithJson(out);
    EXPECT_EQ(out.text(), SaveFile::serialize(*w));
    SaveJson doc;
    ASSERT_TRUE(doc.parse(out.text()));
    WorldPtr back = TarnWorld::createWithJson(doc, doc.root());
    ASSERT_TRUE(back);
    expectSameWorld(*w, *back);
    WorldPtr into = TarnWorld::create();
    EXPECT_TRUE(into->initWithJson(doc, doc.root()));
    expectSameWorld(*w, *into);

    const nlohmann::json whole = toGeneral(doc, doc.root());
    auto member = [&doc](const SaveJson::Value& object, std::string_view key) -> const SaveJson::Value& {
        for (uint32_t m = 0; m < object.count; ++m)
            if (doc.key(object, m) == key) return doc.child(object, m);
        ADD_FAILURE() << "no member " << key;
        return doc.root();
    };
    // One object written on its own, as a document of its own.
    auto alone = [](JSONCoding& object) {
        SaveJson::Writer w;
        object.encodeWithJson(w);
        return nlohmann::json::parse(w.text(), nullptr, false);
    };

    TarnShop& bar = *w->getShops()[1];
    const SaveJson::Value& barNode = doc.child(member(doc.root(), "shops"), 1);
    engine::RefPtr<TarnShop> floorBack = TarnShop::create();
    ASSERT_TRUE(floorBack->initWithJson(doc, barNode));
    expectSameShop(bar, *floorBack);
    EXPECT_EQ(floorBack->getProducts()[0]->getName(), "Beer") << "names from the catalogue row";
    EXPECT_EQ(alone(bar), whole["shops"][1]);
    Node edited = Node::parse(SaveFile::serialize(*w))["shops"][1];
    edited["status"] = ShopStatusSellingStarted;
    const std::string editedText = edited.dump();
    SaveJson editedDoc;
    ASSERT_TRUE(editedDoc.parse(editedText));
    ASSERT_TRUE(floorBack->initWithJson(editedDoc, editedDoc.root()));
    EXPECT_EQ(floorBack->getStatus(), ShopStatusSellingShown) << "the load rules apply";

    const TarnProduct& slot = *bar.getProducts()[2];
    engine::RefPtr<TarnProduct> productBack = TarnProduct::create();
    ASSERT_TRUE(productBack->initWithJson(doc, doc.child(member(barNode, "products"), 2)));
    EXPECT_EQ(productBack->getStartTime(), slot.getStartTime());
    EXPECT_EQ(productBack->getPrice(), slot.getPrice());
    EXPECT_EQ(productBack->getStatus(), slot.getStatus());
    EXPECT_EQ(alone(*bar.getProducts()[2]), whole["shops"][1]["products"][2]);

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
    p->setMoveInNotification(2);
    p->setShowupAtWork(true);
    p->setVisitShopID(4);
    p->setIsRichVisitor(true);
    SaveJson::Writer out;
    p->encodeWithJson(out);
    SaveJson doc;
    ASSERT_TRUE(doc.parse(out.text()));
    auto q = engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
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
            o["AAA"] = "x";
            o["TotalCoins"] = 1;  // keys are case-sensitive
            return o;
        }
        if (n.is_array()) {
            nlohmann::json a = nlohmann::json::array();
            for (const auto& e : n) a.push_back(scramble(e));
            return a;
        }
        return nlohmann::json::parse(n.dump());
    };
    const std::string scrambled = scramble(Node::parse(canonical)).dump();
    ASSERT_NE(scrambled.find("\"AAA\""), std::string::npos);
    WorldPtr back = SaveFile::parseWorld(scrambled);
    ASSERT_TRUE(back);
    expectSameWorld(*w, *back);
    EXPECT_EQ(SaveFile::serialize(*back), canonical);
}

// A file that exists but yields no world is kept aside, never overwritten, and reported.
TEST_F(SaveTest, DamagedFilesAreKeptAsideAndReported) {
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not JSON", "this is not a save"},
        {"cut off half-way", SaveFile::serialize(*richWorld()).substr(0, 200)},
        {"array root", "[1, 2, 3]"},
        {"number root", "42"},
        {"string root", "\"world\""},
        {"null root", "null"},
        {"binary", std::string("\x00\xff\xfe\x01{\"totalCoins\"", 18)},
        {"two documents", "{} {}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        writeAll(path_, c.bytes);
        WorldPtr w = SaveFile::loadOrCreate(path_);
        ASSERT_TRUE(w) << "a new world starts";
        EXPECT_EQ(w->getTotalCoins(), TarnWorld::kStartCoins);
        const auto& report = SaveFile::lastLoadReport();
        EXPECT_TRUE(report.damaged);
        EXPECT_FALSE(report.restoredFromBackup);
        ASSERT_FALSE(report.damagedKeptAs.empty());
        EXPECT_EQ(readAll(report.damagedKeptAs), c.bytes) << "the player's file is kept as it was";
        EXPECT_FALSE(fs::exists(path_));
        ASSERT_TRUE(SaveFile::save(*w, path_));
        EXPECT_EQ(readAll(report.damagedKeptAs), c.bytes) << "saving the new world does not touch it";
    }
}

TEST_F(SaveTest, NoFileGivesADefaultWorldAndNoReport) {
    WorldPtr w = SaveFile::loadOrCreate(path_);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->getShops().size(), 2u);
    EXPECT_FALSE(SaveFile::lastLoadReport().damaged);
    EXPECT_TRUE(filesInDir().empty()) << "nothing is written before the first save";
}

TEST_F(SaveTest, DamagedFileFallsBackToThePreviousSave) {
    WorldPtr w = richWorld();
    ASSERT_TRUE(SaveFile::save(*w, path_));
    w->setTotalCoins(999);
    ASSERT_TRUE(SaveFile::save(*w, path_));
    EXPECT_EQ(SaveFile::loadWorldFromFileImp(SaveFile::backupPath(path_))->getTotalCoins(), 123456);
    writeAll(path_, "{\"totalCoins\": 5");  // damaged after the last save
    WorldPtr back = SaveFile::loadOrCreate(path_);
    EXPECT_TRUE(SaveFile::lastLoadReport().damaged);
    EXPECT_TRUE(SaveFile::lastLoadReport().restoredFromBackup);
    EXPECT_EQ(back->getTotalCoins(), 123456);
}

TEST_F(SaveTest, FailedWriteLeavesThePreviousFile) {
    WorldPtr w = richWorld();
    ASSERT_TRUE(SaveFile::save(*w, path_));
    const std::string before = readAll(path_);
    // The temporary file cannot be created: a directory stands in its place.
    fs::create_directories(path_ + ".tmp");
    w->setTotalCoins(1);
    EXPECT_FALSE(SaveFile::save(*w, path_));
    EXPECT_FALSE(w->getIsSaving());
    EXPECT_EQ(readAll(path_), before);
    ASSERT_TRUE(SaveFile::loadWorldFromFileImp(path_));
    EXPECT_EQ(SaveFile::loadWorldFromFileImp(path_)->getTotalCoins(), 123456);
}

// The periodic save copies the world and makes its text on the writer's side: the file holds the
// world as it was handed over, whatever changes meanwhile, and a save that would write the same
// text again writes nothing.
TEST_F(SaveTest, BackgroundSavesWriteTheWorldAsHandedOver) {
    WorldPtr w = richWorld();
    const std::string handedOver = SaveFile::serialize(*w);
    ASSERT_TRUE(SaveFile::saveInBackground(*w, path_));
    // Changed at once, while the writer has barely started.
    w->setTotalCoins(1);
    w->getShops()[0]->setName("Renamed");
    w->getShops()[1]->productAt(0)->setPrice(7);
    w->getResidents()[0]->setName("Someone Else");
    w->getResidents()[1]->getSkills()[2] = 99;
    ASSERT_TRUE(SaveFile::waitForWrites());
    EXPECT_EQ(readAll(path_), handedOver);
    EXPECT_FALSE(w->getIsSaving());

    ASSERT_TRUE(SaveFile::saveInBackgroundIfChanged(*w, path_));
    ASSERT_TRUE(SaveFile::waitForWrites());
    const std::string changed = readAll(path_);
    EXPECT_EQ(changed, SaveFile::serialize(*w));
    // A mark on the file shows whether the next save writes it.
    writeAll(path_, changed + " ");
    ASSERT_TRUE(SaveFile::saveInBackgroundIfChanged(*w, path_));
    ASSERT_TRUE(SaveFile::waitForWrites());
    EXPECT_EQ(readAll(path_), changed + " ") << "the same text is not written again";
    w->setTotalCoins(2);
    ASSERT_TRUE(SaveFile::saveInBackgroundIfChanged(*w, path_));
    ASSERT_TRUE(SaveFile::waitForWrites());
    const std::string two = SaveFile::serialize(*w);
    EXPECT_EQ(readAll(path_), two);
    // A save made at once in between is the last text written: going back to the world before it
    // is written again, not skipped as unchanged.
    w->setTotalCoins(3);
    ASSERT_TRUE(SaveFile::save(*w, path_));
    w->setTotalCoins(2);
    ASSERT_TRUE(SaveFile::saveInBackgroundIfChanged(*w, path_));
    ASSERT_TRUE(SaveFile::waitForWrites());
    EXPECT_EQ(readAll(path_), two) << "the file lost the world's return to 2 coins";
}

TEST_F(SaveTest, SaveInsideASaveDoesNothing) {
    WorldPtr w = richWorld();
    w->setIsSaving(true);
    EXPECT_FALSE(SaveFile::save(*w, path_));
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_TRUE(w->getIsSaving());
}

// A process killed at any moment of a save leaves a loadable file: the old one or the new one.
TEST_F(SaveTest, ProcessKilledDuringSaveLeavesALoadableFile) {
    WorldPtr w = richWorld();
    std::vector<engine::RefPtr<TarnShop>> shops = w->getShops();
    for (int i = 0; i < 400; ++i) {
        shops.push_back(makeShop(ShopGenreRetail, i % 9, 100 + i, i + 3, ShopStatusOpen, 1'700'000'000 + i));
    }
    w->setShops(shops);
    ASSERT_TRUE(SaveFile::save(*w, path_));
    for (int delayMs : {1, 3, 7, 15, 30}) {
        SCOPED_TRACE(delayMs);
        fflush(nullptr);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int32_t coins = 0;; ++coins) {  // save over and over until killed
                w->setTotalCoins(coins);
                SaveFile::save(*w, path_);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        WorldPtr back = SaveFile::loadWorldFromFileImp(path_);
        ASSERT_TRUE(back) << "the save file must stay loadable";
        EXPECT_EQ(back->getShops().size(), shops.size());
        if (fs::exists(SaveFile::backupPath(path_))) {
            EXPECT_TRUE(SaveFile::loadWorldFromFileImp(SaveFile::backupPath(path_)));
        }
    }
}

TEST_F(SaveTest, UnmovableDamagedFileIsNotOverwritten) {
    writeAll(path_, "garbage");
    // Every name a damaged file could be moved to is taken, so it has to stay where it is.
    for (int n = 1; n < 1000; ++n) writeAll(path_ + ".damaged-" + std::to_string(n), "");
    WorldPtr w = SaveFile::loadOrCreate(path_);
    ASSERT_TRUE(w);
    EXPECT_TRUE(SaveFile::lastLoadReport().damaged);
    EXPECT_TRUE(SaveFile::lastLoadReport().damagedKeptAs.empty());
    EXPECT_FALSE(SaveFile::save(*w, path_)) << "not before the player has been told";
    EXPECT_EQ(readAll(path_), "garbage");
    EXPECT_FALSE(SaveFile::lastLoadReport().cannotSave.empty());
    // Telling the player does not free the file: it is neither written over nor kept as backup.
    SaveFile::clearLoadReport();
    EXPECT_FALSE(SaveFile::save(*w, path_));
    EXPECT_EQ(readAll(path_), "garbage");
    EXPECT_FALSE(fs::exists(SaveFile::backupPath(path_)));
    // Once a name is free, the next save moves it aside first.
    fs::remove(path_ + ".damaged-7");
    ASSERT_TRUE(SaveFile::save(*w, path_));
    EXPECT_EQ(readAll(path_ + ".damaged-7"), "garbage");
    EXPECT_FALSE(fs::exists(SaveFile::backupPath(path_)));
    ASSERT_TRUE(SaveFile::loadWorldFromFileImp(path_));
}

// Saves written by this game, kept as seeds for the fuzzer, load and save back unchanged.
TEST_F(SaveTest, SeedSavesLoad) {
    int seen = 0;
    for (auto& e : fs::directory_iterator(TOWER_TEST_DATA_DIR)) {
        if (e.path().extension() != ".dat") continue;
        SCOPED_TRACE(e.path().string());
        ++seen;
        const std::string text = readAll(e.path());
        const SaveFile::Decoded decoded = SaveFile::decode(text);
        WorldPtr w = decoded.world;
        ASSERT_TRUE(w) << decoded.why;
        EXPECT_EQ(Node::parse(SaveFile::serialize(*w)), Node::parse(text));
        EXPECT_EQ(SaveFile::serialize(*w), text) << "the same text, byte for byte";
    }
    EXPECT_GE(seen, 2);
}

}  // namespace

namespace {

// The world's own entry points use "gameWorld.dat" in the writable directory.
TEST_F(SaveTest, WorldEntryPointsUseTheWritableDirectory) {
    auto& files = engine::FileUtils::instance();
    const std::string saved = files.getWritablePath();
    files.setWritablePath(dir_.string());
    EXPECT_EQ(TarnWorld::getGameSavingFilePath(), path_);
    WorldPtr w = TarnWorld::newWorldFromFile();
    ASSERT_TRUE(w);
    w->setTotalCoins(77);
    EXPECT_TRUE(TarnWorld::saveWorld2File(w.get()));
    EXPECT_FALSE(TarnWorld::saveWorld2File(nullptr));
    EXPECT_EQ(TarnWorld::newWorldFromFile()->getTotalCoins(), 77);
    EXPECT_EQ(TarnWorld::loadWorldFromFileImp(path_)->getTotalCoins(), 77);
    files.setWritablePath(saved);
}

}  // namespace
