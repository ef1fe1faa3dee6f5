// What a loaded file may ask for: wrong member types, towers no real game reaches and files of a
// newer version are refused before a floor is made; breaks of the world's rules with one meaning
// are mended and told, the others refused; and the writer never writes what the reader refuses.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/base/AutoreleasePool.h"
#include "model/SaveFile.h"
#include "model/SaveShape.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "tests/support/FileText.h"
#include "SaveJsonOracle.h"
#include "tests/support/SaveFolderTest.h"

namespace {

namespace fs = std::filesystem;
using Node = nlohmann::ordered_json;
using WorldPtr = engine::RefPtr<TarnWorld>;
using Refusal = SaveFile::Refusal;

// The new tower: an apartment (id 0) with one resident, and a restaurant (id 1).
Node baseDocument() {
    // The text comes from the game's own writer, so an edited copy differs from a real save only
    // in what the case changes. The ordered node type keeps the members in file order, which the
    // test of the first wrong value depends on.
    WorldPtr w = TarnWorld::create();
    w->setupDefaultWorld();
    return Node::parse(SaveFile::serialize(*w));
}

// Fixture for the refusal tests. It hands its folder name to SaveFolderTest, from which it also
// inherits path_, the save file that the tests using the disk write and load.
class SaveRefusalTest : public SaveFolderTest {
  protected:
    SaveRefusalTest() : SaveFolderTest("save_refusal") {}
};

// Each row edits a fresh base document, and the text is decoded without touching the disk. A row
// passes when no world comes back, the refusal has the expected kind and the reason contains the
// given words. Only part of the reason is compared here; the full wording for wrong shapes is
// checked in the next test.
TEST_F(SaveRefusalTest, RefusedDocuments) {
    struct Case {
        const char* what;
        std::function<void(Node&)> edit;
        Refusal refusal;
        const char* says;
    } cases[] = {
        {"floors as a string", [](Node& d) { d["shops"] = "abc"; }, Refusal::WrongShape,
         "\"shops\" is a string"},
        {"coins as a string", [](Node& d) { d["totalCoins"] = "100"; }, Refusal::WrongShape,
         "\"totalCoins\" is a string"},
        {"grade as true", [](Node& d) { d["bestCarGrade"] = true; }, Refusal::WrongShape, "true or false"},
        {"avatar as a list", [](Node& d) { d["playerAvatar"] = Node::array(); }, Refusal::WrongShape,
         "\"playerAvatar\" is a list"},
        {"people as an object", [](Node& d) { d["residents"] = Node::object(); }, Refusal::WrongShape,
         "\"residents\" is an object"},
        {"a floor as a number", [](Node& d) { d["shops"][1] = 7; }, Refusal::WrongShape,
         "\"shops\"[1] is a number"},
        {"a floor's level as a string", [](Node& d) { d["shops"][1]["shopLevel"] = "2"; },
         Refusal::WrongShape, "\"shopLevel\" is a string"},
        {"a floor's workers as a number", [](Node& d) { d["shops"][1]["workers"] = 3; }, Refusal::WrongShape,
         "\"workers\" is a number"},
        {"a worker id as a string", [](Node& d) { d["shops"][1]["workers"] = Node::parse(R"(["x"])"); },
         Refusal::WrongShape, "\"workers\"[0] is a string"},
        {"a product's price as a list",
         [](Node& d) { d["shops"][1]["products"][2]["price"] = Node::array(); }, Refusal::WrongShape,
         "\"price\" is a list"},
        {"a person's name as a number", [](Node& d) { d["residents"][0]["name"] = 5; }, Refusal::WrongShape,
         "\"name\" is a number"},
        {"a person's skills as a string", [](Node& d) { d["residents"][0]["skills"] = "high"; },
         Refusal::WrongShape, "\"skills\" is a string"},
        {"a newer format", [](Node& d) { d["worldDataVersion"] = 999; }, Refusal::NewerVersion, "version"},
        {"a newer format beyond 64 bits", [](Node& d) { d["worldDataVersion"] = 18446744073709551615ull; },
         Refusal::NewerVersion, "version"},
        {"more floors than any tower",
         [](Node& d) {
             // The floors are bare objects with none of a floor's members, yet the expected
             // refusal is about their number, so the count is judged before their content.
             d["shops"] = Node::array();
             // The loop includes its upper bound to make exactly one floor too many: with a limit
             // of 5000 it adds 5001, the number the message must give.
             for (size_t i = 0; i <= SaveShape::kMaxFloors; ++i) d["shops"].push_back(Node::object());
         },
         Refusal::TooLarge, "5001 floors"},
        {"more people than any tower",
         [](Node& d) {
             d["residents"] = Node::array();
             // Null entries count towards the limit of 25000 even though decoding would skip them,
             // so a list of nothing but nulls is refused by its length.
             for (size_t i = 0; i <= SaveShape::kMaxPeople; ++i) d["residents"].push_back(nullptr);
         },
         Refusal::TooLarge, "25001 residents"},
        {"two floors with one id", [](Node& d) { d["shops"][1]["shopID"] = 0; }, Refusal::BrokenRules,
         "two floors have id 0"},
        {"negative coins", [](Node& d) { d["totalCoins"] = -5; }, Refusal::BrokenRules, "coins are negative"},
        {"a genre out of range", [](Node& d) { d["shops"][1]["shopGenre"] = 9; }, Refusal::BrokenRules,
         "has genre 9"},
        {"a level out of range", [](Node& d) { d["shops"][1]["shopLevel"] = 12; }, Refusal::BrokenRules,
         "at level 12"},
        {"six people in one apartment",
         [](Node& d) {
             // Adds ids 100 to 104, five copies of the first resident, which makes six with the
             // original. Each copy goes into both the world's list and the floor's list; an id in
             // only one of them would be a different break.
             for (int id = 100; id < 105; ++id) {
                 Node p = d["residents"][0];
                 p["personID"] = id;
                 d["residents"].push_back(p);
                 d["shops"][0]["residents"].push_back(id);
             }
         },
         Refusal::BrokenRules, "houses 6 residents"},
        {"a resident whose home is missing and who is listed nowhere",
         [](Node& d) {
             // Both clues to the home have to go. With only the home id wrong, the one floor that
             // lists the resident settles the matter and the file is mended, as a case further
             // down shows.
             d["residents"][0]["homeShopID"] = 42;
             d["shops"][0]["residents"] = Node::array();
         },
         Refusal::BrokenRules, "has no home floor (42)"},
        {"a resident listed in two homes",
         [](Node& d) {
             // Floor 1 becomes a second home: its genre changes, its workers go and the resident's
             // job is cleared to -1, so that no leftover job or worker entry stands beside the
             // double listing.
             d["shops"][1]["shopGenre"] = 1;
             d["shops"][1]["workers"] = Node::array();
             d["residents"][0]["workShopID"] = -1;
             // Both floors now list the same resident, so the lists no longer point to a single
             // home.
             d["shops"][1]["residents"] = d["shops"][0]["residents"];
         },
         Refusal::BrokenRules, "resident"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new document for each case keeps one edit from leaking into the next, where an earlier
        // fault could be the one reported.
        Node doc = baseDocument();
        c.edit(doc);
        const SaveFile::Decoded decoded = SaveFile::decode(doc.dump());
        EXPECT_FALSE(decoded.world);
        EXPECT_EQ(decoded.refusal, c.refusal);
        // A missing phrase prints the whole reason, which shows which other check spoke first.
        EXPECT_NE(decoded.why.find(c.says), std::string::npos) << decoded.why;
    }
}

// The message names the whole way to the first wrong value, through lists and objects.
TEST_F(SaveRefusalTest, TheWrongShapeIsToldWithItsWholePlace) {
    // Every row is a wrong shape, so a row needs only its edit and the message. Indexes in
    // messages count from zero: the third product of the second floor is "shops"[1],
    // "products"[2]. In the avatar row the null at index 0 is passed over and the number at index
    // 1 is the one reported.
    struct Case {
        std::function<void(Node&)> edit;
        const char* says;
    } cases[] = {
        {[](Node& d) { d["shops"] = "abc"; }, "\"shops\" is a string, not a list"},
        {[](Node& d) { d["shops"][1]["products"][2]["price"] = Node::array(); },
         "\"shops\"[1], \"products\"[2], \"price\" is a list, not a number"},
        {[](Node& d) { d["residents"][0]["skills"][1] = "x"; },
         "\"residents\"[0], \"skills\"[1] is a string, not a number"},
        {[](Node& d) { d["playerAvatar"]["purchasedAvatars"] = Node::parse(R"([null, 3])"); },
         "\"playerAvatar\", \"purchasedAvatars\"[1] is a number, not a string"},
        {[](Node& d) {
             d["shops"][0]["name"] = 1;  // the first fault in document order is told
             // This fault stands on a later floor, so the expected message leaves it out.
             d["shops"][1]["status"] = "open";
         },
         "\"shops\"[0], \"name\" is a number, not a string"},
    };
    for (const Case& c : cases) {
        Node doc = baseDocument();
        c.edit(doc);
        const SaveFile::Decoded decoded = SaveFile::decode(doc.dump());
        EXPECT_EQ(decoded.refusal, Refusal::WrongShape);
        // The whole message is compared, so a lost step of the path, or a wrong name for the type
        // found or the type wanted, fails the case.
        EXPECT_EQ(decoded.why, c.says);
    }
}

// Each row breaks one link whose other side still tells what was meant. A home id of 42 goes back
// to 0 because floor 0 lists the resident, and an emptied list is refilled because the home id
// still says 0. A job at floor 42 has no such other side and becomes -1, no job.
TEST_F(SaveRefusalTest, BreaksWithOneMeaningAreMendedAndTold) {
    struct Case {
        const char* what;
        std::function<void(Node&)> edit;
        const char* told;
        std::function<void(TarnWorld&)> check;
    } cases[] = {
        {"a floor lists people who do not exist",
         [](Node& d) {
             // One unknown id goes into the residents of floor 0 and one into the workers of floor
             // 1. The expected count of 2 shows that both lists are added up in one line.
             d["shops"][0]["residents"].push_back(77);
             d["shops"][1]["workers"].push_back(78);
         },
         "2 entries for missing people removed",
         [](TarnWorld& w) {
             // Only the unknown id goes; the real resident stays listed.
             EXPECT_EQ(w.getShops()[0]->getResidents().size(), 1u);
             EXPECT_TRUE(w.getShops()[1]->getWorkers().empty());
         }},
        {"a floor lists its resident twice",
         [](Node& d) { d["shops"][0]["residents"].push_back(d["shops"][0]["residents"][0]); },
         "1 entry for missing people removed",
         [](TarnWorld& w) { EXPECT_EQ(w.getShops()[0]->getResidents().size(), 1u); }},
        {"a resident's home disagrees with the one floor listing them",
         [](Node& d) { d["residents"][0]["homeShopID"] = 42; }, "1 home put right",
         [](TarnWorld& w) { EXPECT_EQ(w.getResidents()[0]->getHomeShopID(), 0); }},
        {"a resident listed nowhere whose home has room",
         [](Node& d) { d["shops"][0]["residents"] = Node::array(); }, "1 home put right",
         [](TarnWorld& w) { EXPECT_EQ(w.getShops()[0]->getResidents().size(), 1u); }},
        {"a job at a floor that is gone", [](Node& d) { d["residents"][0]["workShopID"] = 42; },
         "1 job put right", [](TarnWorld& w) { EXPECT_EQ(w.getResidents()[0]->getWorkShopID(), -1); }},
        {"a job the workplace does not list, with room there",
         [](Node& d) { d["residents"][0]["workShopID"] = 1; }, "1 job put right",
         [](TarnWorld& w) { EXPECT_EQ(w.getShops()[1]->getWorkers().size(), 1u); }},
        {"door numbers out of order", [](Node& d) { d["shops"][1]["doorNumber"] = 7; },
         "1 floor number put in order", [](TarnWorld& w) { EXPECT_EQ(w.getShops()[1]->getDoorNumber(), 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node doc = baseDocument();
        c.edit(doc);
        const SaveFile::Decoded decoded = SaveFile::decode(doc.dump());
        // The check below dereferences the world, so a refusal has to end the test here, with its
        // reason printed.
        ASSERT_TRUE(decoded.world) << decoded.why;
        // The mends come as separate lines. Joining them lets the expected phrase be found
        // wherever it stands among them.
        std::string told;
        for (const std::string& line : decoded.mended) told += line + "; ";
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        c.check(*decoded.world);
    }
    // A clean file is loaded without a word.
    EXPECT_TRUE(SaveFile::decode(baseDocument().dump()).mended.empty());
}

// A million empty floors are refused from the parsed text: no floor object is made.
TEST_F(SaveRefusalTest, AMillionEmptyFloorsAreRefusedUnbuilt) {
    std::string text = R"({"worldDataVersion": 1, "shops": [)";
    // Every floor but the first brings its own comma, which keeps the list valid JSON. The text is
    // about three million bytes, two for each floor and one for each comma.
    for (int i = 0; i < 1000000; ++i) text += i ? ",{}" : "{}";
    text += "]}";
    writeAll(path_, text);
    // A refused file still gives the caller a world to play. What happened to the file is told
    // only through the load report.
    WorldPtr played = SaveFile::loadOrCreate(path_);
    const SaveFile::LoadReport& report = SaveFile::lastLoadReport();
    EXPECT_TRUE(report.damaged);
    EXPECT_TRUE(report.damagedTooLarge);
    EXPECT_EQ(played->getShops().size(), 2u);  // a new tower
    // The refused text must survive byte for byte under the name given in the report.
    EXPECT_EQ(readAll(report.damagedKeptAs), text);
}

// A text of more small values than any tower holds is refused while it is read, so what parsing
// takes stays bounded whatever the file holds.
TEST_F(SaveRefusalTest, MoreValuesThanAnyTowerAreRefusedAsTheyAreRead) {
    std::string text = R"({"worldDataVersion": 1, "ignored": [)";
    // Each zero takes at most two characters with its comma, and the 64 spare bytes cover the text
    // around the list, so the string is not reallocated while it grows.
    text.reserve(2 * SaveJson::kMaxValues + 64);
    // The zeros alone reach kMaxValues, and the version number beside them takes the text past it.
    // They sit under a key the world does not use, so being ignored does not exempt a value from
    // the limit.
    for (size_t i = 0; i < SaveJson::kMaxValues; ++i) text += i ? ",0" : "0";
    text += "]}";
    const SaveFile::Decoded decoded = SaveFile::decode(text);
    EXPECT_FALSE(decoded.world);
    EXPECT_EQ(decoded.refusal, Refusal::TooLarge) << decoded.why;
}

// A save from a newer game is kept aside untouched, told as such, and no later save writes over it.
TEST_F(SaveRefusalTest, ANewerVersionIsKeptAsideAndNeverOverwritten) {
    Node doc = baseDocument();
    doc["worldDataVersion"] = 999;
    // A marker amount: a world that still held 4242 coins would have been read from the newer
    // file.
    doc["totalCoins"] = 4242;
    // The text is indented and kept for the comparison below, which is on bytes. A kept copy with
    // the same values but other spacing would fail.
    const std::string text = doc.dump(2);
    writeAll(path_, text);
    WorldPtr played = SaveFile::loadOrCreate(path_);
    // Taken as a copy, so the saves that follow cannot change the path and flags being checked.
    const SaveFile::LoadReport report = SaveFile::lastLoadReport();
    EXPECT_TRUE(report.damagedNewer);
    ASSERT_FALSE(report.damagedKeptAs.empty());
    EXPECT_NE(played->getTotalCoins(), 4242);
    // Two saves are made because the second is sure to find a file at path_, the one the first
    // wrote. Neither may touch the kept copy.
    ASSERT_TRUE(SaveFile::save(*played, path_));
    ASSERT_TRUE(SaveFile::save(*played, path_));
    EXPECT_EQ(readAll(report.damagedKeptAs), text);
    // The normal path now holds the played world in version 1, while the newer file lives on only
    // under its kept name.
    EXPECT_EQ(SaveFile::loadWorldFromFileImp(path_)->getWorldDataVersion(), 1);
}

// The largest tower the reader takes is written and read back; one floor more is not written at
// all, the previous file stays, and the reason is told.
TEST_F(SaveRefusalTest, TheWriterNeverWritesWhatTheReaderRefuses) {
    WorldPtr w = TarnWorld::create();
    w->setupDefaultWorld();
    std::vector<engine::RefPtr<TarnPerson>> people;
    // The id rises with every added person, so no two of them share one; repeated ids would not
    // survive loading.
    int64_t nextID = 1000;
    for (const auto& p : w->getResidents()) people.push_back(p);
    // The floors of the default tower count too, so the loop ends at exactly kMaxFloors.
    while (w->getShops().size() < SaveShape::kMaxFloors) {
        engine::RefPtr<TarnShop> home = w->buildShop(ShopGenreApartment, 0);
        // Fills each apartment to its own limit while the tower's limit on people allows; once
        // that is reached, further floors stay empty.
        while (home->getResidents().size() < static_cast<size_t>(TarnShop::kMaxResidents) &&
               people.size() < SaveShape::kMaxPeople) {
            auto p = engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
            p->setPersonID(nextID);
            // The long name makes each person take more bytes, which gives the file size check
            // below more weight.
            p->setName("A Rather Long Resident Name " + std::to_string(nextID));
            p->setHomeShopID(home->getShopID());
            // The home id and the floor's list must agree, or the reader would find something to
            // mend or refuse. The id moves on only here, after the person, the name and the list
            // entry have all used the same number.
            home->getResidents().push_back(static_cast<int32_t>(nextID++));
            people.push_back(p);
        }
    }
    // The floors already list these ids, so the people must be handed to the world before it is
    // saved.
    w->setResidents(people);
    ASSERT_TRUE(SaveFile::save(*w, path_)) << SaveFile::lastWriteProblem();
    EXPECT_TRUE(SaveFile::lastWriteProblem().empty());
    // A tower at the limit on floors must also fit the limit on bytes, or the two limits would
    // contradict each other.
    EXPECT_LT(fs::file_size(path_), SaveFile::kMaxFileBytes);
    const SaveFile::Decoded back = SaveFile::decode(readAll(path_));
    ASSERT_TRUE(back.world) << back.why;
    EXPECT_EQ(back.world->getShops().size(), SaveShape::kMaxFloors);

    const std::string before = readAll(path_);
    // One floor past kMaxFloors. The new floor is empty, so the floor count is the limit it
    // crosses.
    w->buildShop(ShopGenreApartment, 0);
    EXPECT_FALSE(SaveFile::save(*w, path_));
    EXPECT_EQ(SaveFile::lastWriteProblem(), "the tower is larger than a save may be");
    // The background save must refuse at the call itself, where the caller can still learn of it.
    EXPECT_FALSE(SaveFile::saveInBackground(*w, path_));
    // Waits for pending writes before the file is compared; without this a late write could land
    // after the check and go unseen.
    SaveFile::waitForWrites();
    EXPECT_EQ(readAll(path_), before);
}

}  // namespace
