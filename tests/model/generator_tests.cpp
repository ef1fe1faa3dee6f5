/*
 * Feeds the name and person generator scripted random numbers and checks what it makes of them, so
 * the order and number of draws are part of what is tested. The newest engine::ScriptedRandom
 * supplies the draws that follow it. NameFiles has to be set up before a TarnGenerator is
 * constructed, because construction loads the name lists and settles the locale. FakeTower
 * supplies the floors when doors and VIP kinds are chosen, while the world tests use a real
 * TarnWorld and the shared generator. Search paths and the locale flag are global, so the tests
 * that change them put them back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Random.h"
#include "engine/storage/FileUtils.h"
#include "model/ObjectDefs.h"
#include "model/ShopGenre.h"
#include "model/TarnGenerator.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "model/VekoConfig.h"

namespace {

namespace fs = std::filesystem;

// Name files in a temporary resource directory searched before anything else.
class NameFiles {
  public:
    // The process id in the directory name keeps test processes running side by side apart.
    // Removing the directory first clears what a killed run with the same id may have left, which
    // would otherwise make an absent list look present.
    NameFiles() : saved_(engine::FileUtils::instance().getSearchPaths()) {
        dir_ = fs::temp_directory_path() / ("generator_names_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // Replaces the list instead of adding to it, so the saved paths are out of the search
        // until the destructor restores them.
        engine::FileUtils::instance().setSearchPaths({dir_.string()});
    }
    ~NameFiles() {
        engine::FileUtils::instance().setSearchPaths(saved_);
        fs::remove_all(dir_);
    }
    void write(const std::string& name, const std::string& text) {
        // Binary mode keeps \r and \n as given on platforms that translate line ends. The
        // temporary stream closes at the end of the statement, so the text is written out before a
        // generator reads it, and a second write to the same name replaces the first.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }

  private:
    fs::path dir_;
    std::vector<std::string> saved_;
};

// Floors given as (genre, under construction, residents).
class FakeTower : public GeneratorTower {
  public:
    struct Floor {
        int32_t genre;
        bool building;
        int32_t residents;
    };
    explicit FakeTower(std::vector<Floor> floors) : floors_(std::move(floors)) {}
    int32_t floorCount() const override { return static_cast<int32_t>(floors_.size()); }
    // at() throws for a door outside the tower, negative ones included, so a bad index from the
    // generator fails the test instead of reading past the vector.
    int32_t floorGenre(int32_t d) const override { return floors_.at(d).genre; }
    bool floorUnderConstruction(int32_t d) const override { return floors_.at(d).building; }
    int32_t floorResidentCount(int32_t d) const override { return floors_.at(d).residents; }

  private:
    std::vector<Floor> floors_;
};

TEST(GeneratorNames, DelimitersTrailingAndBlankPieces) {
    struct Case {
        const char* text;
        char delimiter;
        std::vector<std::string> names;
    } cases[] = {
        {"Ann\rBo\r", '\r', {"Ann", "Bo"}},              // trailing delimiter adds nothing
        {"Ann\r\rBo", '\r', {"Ann", "", "Bo"}},          // blank piece in the middle is kept
        {"Ann\r\nBo\r\n", '\r', {"Ann", "\nBo", "\n"}},  // nothing is trimmed
        {"Ann\nBo", '\n', {"Ann", "Bo"}},                // last piece without delimiter kept
        {"", '\r', {}},
    };
    NameFiles files;
    for (const auto& c : cases) {
        files.write("list.txt", c.text);
        // Starting with an entry shows that loading replaces the list; a loader that appended
        // would leave "stale" in front.
        TarnGenerator::NameList list{"stale"};
        EXPECT_TRUE(TarnGenerator::loadNameFilelist("list.txt", list, c.delimiter));
        EXPECT_EQ(list, c.names) << testing::PrintToString(std::string(c.text));
    }
    TarnGenerator::NameList list{"stale"};
    // A missing file returns false but still empties the list, whereas the empty file in the table
    // above returns true with no names.
    EXPECT_FALSE(TarnGenerator::loadNameFilelist("absent.txt", list, '\r'));
    EXPECT_TRUE(list.empty());
}

TEST(GeneratorNames, LocaleChoosesFilesDelimiterAndNameOrder) {
    NameFiles files;
    files.write("male.txt", "Ivo\rOle\r");
    files.write("female.txt", "Una\r");
    files.write("lastname.txt", "Rask\rTeal\r");
    files.write("male_zh_CN.txt", "明\n亮\n");
    files.write("female_zh_CN.txt", "\n");  // only a blank name: falls back to built-in names
    files.write("lastname_zh_CN.txt", "赵\n");

    TarnGenerator latin;
    EXPECT_TRUE(latin.missingLists().empty());
    // The first name is drawn before the last name, each as the draw modulo the list length: 1 mod
    // 2 gives "Ole", then 1 mod 2 gives "Teal".
    engine::ScriptedRandom r({1, 1});
    EXPECT_EQ(latin.randomName(0), "Ole Teal");
    engine::ScriptedRandom r2({0, 0});
    EXPECT_EQ(latin.randomName(1), "Una Rask");

    // The flag is on just while the generator is constructed. The checks below run with it off
    // again, so they also show that the lists and the name order are fixed at construction.
    VekoConfig::setChineseLocale(true);
    TarnGenerator chinese;
    VekoConfig::setChineseLocale(false);
    EXPECT_EQ(chinese.maleNames(), (TarnGenerator::NameList{"明", "亮"}));
    // The female file exists but holds no usable name, and that is reported in the same way as a
    // file that is absent.
    EXPECT_EQ(chinese.missingLists(), std::vector<std::string>{"female_zh_CN.txt"});
    // The draw order stays first name, then last name, although the last name is printed first: 1
    // picks 亮 from two names and 0 picks 赵.
    engine::ScriptedRandom r3({1, 0});
    EXPECT_EQ(chinese.randomName(0), "赵亮") << "last name first, no space";
}

TEST(GeneratorNames, MissingOrEmptyFilesFallBackToBuiltInNames) {
    NameFiles files;
    files.write("female.txt", "");
    TarnGenerator gen;
    // Two lists are absent and the female one is empty; both conditions count as missing.
    EXPECT_EQ(gen.missingLists().size(), 3u);
    EXPECT_EQ(gen.maleNames(), TarnGenerator::fallbackList(0, false));
    EXPECT_EQ(gen.femaleNames(), TarnGenerator::fallbackList(1, false));
    // The largest 32-bit value checks that a draw is reduced as an unsigned number; taken as
    // signed it would be -1 and could index before the list.
    for (uint32_t v : {0u, 7u, 0xFFFFFFFFu}) {
        engine::ScriptedRandom r({v});
        for (int sex : {0, 1}) EXPECT_GT(gen.randomName(sex).size(), 2u);
    }
}

TEST(Generator, NewcomerDrawsInOrder) {
    NameFiles files;
    files.write("male.txt", "M0\rM1\rM2\r");
    files.write("female.txt", "F0\rF1\r");
    files.write("lastname.txt", "L0\rL1\rL2\rL3\r");
    TarnGenerator gen;
    ObjectDefs::sharedObjectDefs();
    // sex, first, last, 5 skills, skin, head, hair, nose, clothes, legs, dream type.
    engine::ScriptedRandom r({1, 3, 6, 4, 0, 14, 4, 2, 3, 19, 35, 17, 13, 5, 8});
    // Door 0 is a real door and is kept as given, so no draws are spent on choosing one and the
    // count stays at 15. Passing -1 is what makes the generator choose, at a cost of two more
    // draws.
    auto p = gen.newRandomComersetupScene(0, false);
    EXPECT_EQ(r.drawn(), 15u);
    EXPECT_EQ(p->getSex(), 1);
    // The draws 3 and 6 wrap around the female and last name lists: 3 mod 2 = 1 gives F1 and 6 mod
    // 4 = 2 gives L2.
    EXPECT_EQ(p->getName(), "F1 L2");
    // A skill is the draw mod 5, plus 1, which keeps it in 1 to 5: the draws 4, 0, 14, 4, 2 become
    // 5, 1, 5, 5, 3.
    EXPECT_EQ(p->getSkills(), (TarnPerson::Skills{5, 1, 5, 5, 3}));
    // Part numbers start at 1, so a draw of 19 gives head 20. The hair draw wraps: 35 mod 18 = 17
    // gives hair 18.
    EXPECT_EQ(p->getImageParts(), (TarnPerson::ImageParts{2, 20, 18, 18, 14, 6}));
    // Three skills tie at 5 and the first of them, index 0, decides the genre.
    EXPECT_EQ(p->getDreamJobShopGenre(), ShopGenreApparel);
    EXPECT_EQ(p->getDreamJobShopTypeInGenre(), 8 % SHOP_COUNT_EACH_GERNE[ShopGenreApparel - 1]);
    EXPECT_EQ(p->getTargetDoorNumber(), 0);
    EXPECT_EQ(p->getPersonID(), -1);
    EXPECT_EQ(p->getVipType(), VIPTypeNone);
    EXPECT_EQ(p->getReferenceCount(), 1u) << "the caller holds the only reference";

    // A male's look uses the male ranges: 24 noses, 4 clothes.
    TarnPerson::ImageParts parts{};
    // The look has six drawn parts; the seventh slot belongs to the caller and has to come through
    // unchanged.
    parts[6] = 9;
    engine::ScriptedRandom male({0, 11, 13, 23, 3, 3});
    TarnGenerator::randomImagePartssex(parts, 0);
    EXPECT_EQ(parts, (TarnPerson::ImageParts{1, 12, 14, 24, 4, 4, 9}));
}

TEST(Generator, DreamGenreFromSkills) {
    ObjectDefs::sharedObjectDefs();
    struct Case {
        TarnPerson::Skills skills;
        int32_t genre;
    } cases[] = {
        {{3, 5, 5, 2, 1}, ShopGenreEntertainment},  // tie goes to the lower index
        {{4, 4, 4, 4, 4}, ShopGenreApparel},
        {{0, 0, 0, 0, 0}, ShopGenreApparel},
        {{1, 2, 3, 4, 5}, ShopGenreRetail},
        {{-5, -1, -2, 0, -3}, ShopGenreApparel},  // best starts at max(skills[0], 0)
        {{1, 1, 1, 2, 1}, ShopGenreRestaurant},
    };
    // A later skill has to be strictly greater to take over. In the negative row the best starts
    // at 0, so the 0 at index 3 does not beat it and index 0 stays chosen.
    for (const auto& c : cases) {
        engine::ScriptedRandom r({100});
        int32_t genre = 0, type = 0;
        ASSERT_TRUE(TarnGenerator::randomDreamJobshopGenreshopTypeInGenre(c.skills, &genre, &type));
        EXPECT_EQ(genre, c.genre) << testing::PrintToString(c.skills);
        EXPECT_EQ(type, 100 % SHOP_COUNT_EACH_GERNE[genre - 1]);
    }
    engine::ScriptedRandom r({1});
    int32_t genre = -7;
    // A null output is refused before anything happens: no genre is written and no draw is used,
    // so a refused call does not shift later random results.
    EXPECT_FALSE(TarnGenerator::randomDreamJobshopGenreshopTypeInGenre({1, 2, 3, 4, 5}, &genre, nullptr));
    EXPECT_EQ(genre, -7);
    EXPECT_EQ(r.drawn(), 0u);
}

// The door a newcomer asks for: draw r mod m, then r2; the apartment preference needs six
// finished floors and r2 mod 5 == 0.
TEST(Generator, TargetDoorWithApartmentPreference) {
    using F = FakeTower::Floor;
    // Five residents fill an apartment, while two leave room for a newcomer.
    const F apt{ShopGenreApartment, false, 2}, fullApt{ShopGenreApartment, false, 5},
        shop{ShopGenreRestaurant, false, 0}, building{ShopGenreRetail, true, 0};
    // In the second row 1 mod 6 first gives door 1, then r2 = 0 moves the choice to the apartment
    // at door 3. With the top floor still being built, five of six floors are finished, so r = 5
    // wraps to door 0. A tower with no finished floor gives door 0 and must not divide by zero.
    struct Case {
        const char* what;
        std::vector<F> floors;
        uint32_t r, r2;
        int32_t door;
    } cases[] = {
        {"five finished floors: no preference", {shop, shop, shop, apt, shop}, 1, 0, 1},
        {"six finished floors: preference", {shop, shop, shop, apt, shop, shop}, 1, 0, 3},
        {"six floors, r2 not a fifth", {shop, shop, shop, apt, shop, shop}, 1, 1, 1},
        {"full apartment skipped", {fullApt, shop, apt, shop, shop, shop}, 4, 5, 2},
        {"no apartment with room", {fullApt, shop, shop, shop, shop, shop}, 4, 5, 4},
        {"top under construction is never asked for", {shop, shop, shop, shop, shop, building}, 5, 1, 0},
        {"top under construction does not count", {shop, shop, shop, apt, shop, building}, 1, 0, 1},
        {"seven floors, top building", {shop, apt, shop, shop, shop, shop, building}, 5, 0, 1},
        {"no finished floor", {building}, 9, 0, 0},
    };
    NameFiles files;
    TarnGenerator gen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeTower tower(c.floors);
        gen.setTower(&tower);
        // 15 draws before the door: sex, two names, five skills, six parts, dream type.
        std::vector<uint32_t> draws(15, 0);
        draws.push_back(c.r);
        draws.push_back(c.r2);
        engine::ScriptedRandom r(draws);
        auto p = gen.newRandomComersetupScene(-1, false);
        EXPECT_EQ(p->getTargetDoorNumber(), c.door);
        // Both door draws are taken in each row, even when the preference cannot apply or no floor
        // is finished, so the number of draws does not depend on the tower.
        EXPECT_EQ(r.drawn(), 17u);
    }
    // The last FakeTower ended with the loop body, so the generator has to let go of its pointer
    // before it is used again.
    gen.setTower(nullptr);
    engine::ScriptedRandom r({0});
    EXPECT_EQ(gen.newRandomComersetupScene(42, false)->getTargetDoorNumber(), 42) << "kept as given";
}

TEST(Generator, VipKindsAndRichVisitors) {
    using F = FakeTower::Floor;
    const F shop{ShopGenreRestaurant, false, 0}, building{ShopGenreRetail, true, 0};
    // A visitor is a VIP when r mod 100 is below 5, so 100 and 104 qualify and 99 does not. The
    // second draw then picks the kind as r2 mod 2 + 1, or r2 mod 3 + 1 with a floor under
    // construction; for other visitors r2 mod 3 == 0 means rich.
    struct Case {
        bool topBuilding;
        uint32_t r, r2;
        int32_t vip;
        bool rich;
        int32_t door;
    } cases[] = {
        {false, 4, 5, VIPTypeFinishRestocking, false, -1},  // 5 in 100; k = 2
        {false, 100, 2, VIPTypeBuyAll, false, -1},
        {true, 104, 2, VIPTypeFinishConstruction, false, -1},  // k = 3 only with a floor to finish
        {true, 0, 4, VIPTypeFinishRestocking, false, -1},
        {false, 5, 3, VIPTypeNone, true, 1},  // not a VIP: one in three is rich
        {false, 99, 1, VIPTypeNone, false, 1},
    };
    NameFiles files;
    TarnGenerator gen;
    for (const auto& c : cases) {
        FakeTower tower({shop, shop, c.topBuilding ? building : shop});
        gen.setTower(&tower);
        engine::ScriptedRandom r({c.r, c.r2});
        auto p = engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
        p->setTargetDoorNumber(1);
        // Starts from the opposite of the expected value, so the check fails if the flag is left
        // unwritten, also for VIPs, where it has to be cleared. Door 1 likewise shows that a VIP
        // loses the door and others keep it.
        p->setIsRichVisitor(!c.rich);
        gen.randomVIPType(p.get());
        EXPECT_EQ(p->getVipType(), c.vip) << c.r;
        EXPECT_EQ(p->getIsRichVisitor(), c.rich) << c.r;
        EXPECT_EQ(p->getTargetDoorNumber(), c.door) << c.r;
    }
    gen.setTower(nullptr);
}

TEST(Generator, FindPersonFormat) {
    const char* expected[] = {
        "The post office has a letter for %s, can you help find %s?",
        "There is a package for %s, can you help find %s?",
        "A relative wants to see %s, can you help find %s?",
        "The doctor is looking for %s, can you help find %s?",
        "The doctor is looking for %s, can you help find %s?",
    };
    // Runs one past the five formats, so draw 5 has to wrap to the first. The doctor text fills
    // two slots and comes up twice as often as the others.
    for (uint32_t i = 0; i < 6; ++i) {
        engine::ScriptedRandom r({i});
        EXPECT_EQ(TarnGenerator::randomFindPersonFormat(), expected[i % 5]);
    }
}

}  // namespace

namespace {

TEST(GeneratorWorld, DefaultWorldResidentAndAvatarAreGenerated) {
    // Declared first so that it is destroyed last, after the world has been released.
    engine::AutoreleasePool pool;
    engine::ScriptedRandom random({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    engine::RefPtr<TarnWorld> w = TarnWorld::create();
    w->setupDefaultWorld();
    ASSERT_EQ(w->getResidents().size(), 1u);
    TarnPerson* first = w->getResidents()[0].get();
    EXPECT_EQ(first->getPersonID(), 0);
    EXPECT_EQ(first->getHomeShopID(), w->getShops()[0]->getShopID());
    EXPECT_EQ(first->getTargetDoorNumber(), 0);
    for (int32_t s : first->getSkills()) EXPECT_TRUE(s >= 1 && s <= 5) << s;
    EXPECT_GE(first->getDreamJobShopGenre(), ShopGenreApparel);
    TarnPerson* avatar = w->getPlayerAvatar();
    ASSERT_NE(avatar, nullptr);
    EXPECT_NE(avatar, first);
    EXPECT_EQ(avatar->getPersonID(), -1) << "the avatar is not a resident";
    EXPECT_EQ(avatar->getTargetDoorNumber(), 0);
    // Parts of a new person are 0 and drawn ones start at 1, so this tells a generated look from
    // an untouched one.
    EXPECT_GE(avatar->getImageParts()[1], 1);
}

TEST(GeneratorWorld, NewcomersAskForFinishedFloorsOfTheWorld) {
    engine::AutoreleasePool pool;
    engine::RefPtr<TarnWorld> w = TarnWorld::create();
    w->setupDefaultWorld();
    w->buildShop(ShopGenreRetail, 0);  // under construction: never asked for, enables a third VIP kind
    std::vector<uint32_t> draws(15, 0);
    draws.push_back(5);  // door 5 mod 2 finished floors
    draws.push_back(1);
    draws.push_back(3);  // a VIP ...
    draws.push_back(2);  // ... of kind (2 mod 3) + 1
    engine::ScriptedRandom random(draws);
    auto p = TarnGenerator::sharedInstance()->newComerForWorld(*w, -1, false);
    // Two finished floors are too few for the apartment preference, so the second door draw is
    // used up without effect. The door is checked before the VIP step, which resets it to -1 for a
    // VIP.
    EXPECT_EQ(p->getTargetDoorNumber(), 1);
    TarnGenerator::sharedInstance()->randomVIPTypeForWorld(*w, p.get());
    EXPECT_EQ(p->getVipType(), VIPTypeFinishConstruction);
    // The shared generator outlives this world, so a tower pointer left in it would dangle.
    EXPECT_EQ(TarnGenerator::sharedInstance()->getTower(), nullptr) << "the world is not kept";
}

}  // namespace

namespace {

// The generated asset lists use the delimiters the generator splits at.
TEST(GeneratorNames, AssetListsSplitIntoCleanNames) {
    auto& files = engine::FileUtils::instance();
    const auto saved = files.getSearchPaths();
    files.setSearchPaths({TOWER_ASSET_DIR});
    for (bool chinese : {false, true}) {
        VekoConfig::setChineseLocale(chinese);
        TarnGenerator gen;
        VekoConfig::setChineseLocale(false);
        EXPECT_TRUE(gen.missingLists().empty()) << "chinese " << chinese;
        for (const auto* list : {&gen.maleNames(), &gen.femaleNames(), &gen.lastNames()}) {
            // A file split at the wrong delimiter would tend to come out as one long name, which
            // this size check catches.
            EXPECT_GT(list->size(), 5u);
            for (const auto& name : *list) {
                EXPECT_FALSE(name.empty());
                // Loading trims nothing, so a list with \r\n line ends split at \r would leave \n
                // at the start of its names.
                EXPECT_EQ(name.find_first_of("\r\n"), std::string::npos) << testing::PrintToString(name);
            }
        }
    }
    // Restored by hand; the checks above are EXPECTs, which carry on after a failure, so this line
    // is still reached.
    files.setSearchPaths(saved);
}

}  // namespace
