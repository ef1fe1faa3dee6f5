// Saving and loading through files: damaged and missing files, failed writes, saves made in the
// background or cut short by a killed process, the seed saves and the world's own entry points.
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
