// The save file and its backup under damage and odd file systems: which world is played, what is
// reported, and that no file which failed to load is ever written or linked over.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/AutoreleasePool.h"
#include "model/SaveFile.h"
#include "model/TarnWorld.h"
#include "tests/support/FileText.h"
#include "tests/support/SaveFolderTest.h"

namespace {

namespace fs = std::filesystem;
using WorldPtr = engine::RefPtr<TarnWorld>;

std::string worldText(int32_t coins) {
    WorldPtr w = TarnWorld::create();
    w->setupDefaultWorld();
    w->setTotalCoins(coins);
    return SaveFile::serialize(*w);
}

int32_t coinsIn(const fs::path& p) {
    WorldPtr w = SaveFile::loadWorldFromFileImp(p.string());
    return w ? w->getTotalCoins() : -1;
}

class SaveDamageTest : public SaveFolderTest {
  protected:
    SaveDamageTest() : SaveFolderTest("save_damage") {}
    void SetUp() override {
        SaveFolderTest::SetUp();
        bak_ = SaveFile::backupPath(path_);
    }
    std::string bak_;
};

// Every combination that matters of the save file and its backup: the world played, the report,
// and what two saves later leave behind. The backup must never become the default tower, and a
// damaged file is kept aside as it was.
TEST_F(SaveDamageTest, SaveAndBackupCombinations) {
    enum class File { Good, Missing, Damaged, TooLarge, Folder };
    struct Case {
        const char* what;
        File save, backup;
        int32_t coins;  // of the world played; -1: a new default tower
        bool restored, saveMissing, backupDamaged, canSave;
    } cases[] = {
        {"save missing, backup good", File::Missing, File::Good, 222, true, true, false, true},
        {"save damaged, backup good", File::Damaged, File::Good, 222, true, false, false, true},
        {"save too large, backup good", File::TooLarge, File::Good, 222, true, false, false, true},
        {"save and backup damaged", File::Damaged, File::Damaged, -1, false, false, true, true},
        {"save missing, backup damaged", File::Missing, File::Damaged, -1, false, true, true, true},
        {"save a folder, no backup", File::Folder, File::Missing, -1, false, false, false, false},
        {"save a folder, backup good", File::Folder, File::Good, 222, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const std::string damaged = "{\"totalCoins\": 9, \"shops\": [";
        auto make = [&](File f, const std::string& p, int32_t coins) {
            switch (f) {
                case File::Good:
                    writeAll(p, worldText(coins));
                    break;
                case File::Missing:
                    break;
                case File::Damaged:
                    writeAll(p, damaged);
                    break;
                case File::TooLarge:
                    writeAll(p, worldText(coins));
                    fs::resize_file(p, SaveFile::kMaxFileBytes + 1);  // zero-filled, sparse
                    break;
                case File::Folder:
                    fs::create_directories(p);
                    break;
            }
        };
        make(c.save, path_, 111);
        make(c.backup, bak_, 222);

        WorldPtr w = SaveFile::loadOrCreate(path_);
        ASSERT_TRUE(w);
        const SaveFile::LoadReport report = SaveFile::lastLoadReport();
        if (c.coins < 0) {
            EXPECT_EQ(w->getTotalCoins(), TarnWorld::kStartCoins);
        } else {
            EXPECT_EQ(w->getTotalCoins(), c.coins);
        }
        EXPECT_EQ(report.restoredFromBackup, c.restored);
        EXPECT_EQ(report.saveMissing, c.saveMissing);
        EXPECT_EQ(report.damaged, c.save == File::Damaged || c.save == File::TooLarge);
        EXPECT_EQ(report.damagedTooLarge, c.save == File::TooLarge);
        EXPECT_EQ(report.backupDamaged, c.backupDamaged);
        EXPECT_EQ(report.cannotSave.empty(), c.canSave) << report.cannotSave;
        if (report.damaged) {
            ASSERT_FALSE(report.damagedKeptAs.empty());
            EXPECT_EQ(fs::file_size(report.damagedKeptAs),
                      c.save == File::TooLarge ? SaveFile::kMaxFileBytes + 1 : damaged.size());
        }
        if (c.backupDamaged) {
            ASSERT_FALSE(report.backupKeptAs.empty());
            EXPECT_EQ(readAll(report.backupKeptAs), damaged);
        }

        w->setTotalCoins(333);
        EXPECT_EQ(SaveFile::save(*w, path_), c.canSave);
        w->setTotalCoins(444);
        EXPECT_EQ(SaveFile::save(*w, path_), c.canSave);
        if (c.canSave) {
            EXPECT_EQ(coinsIn(path_), 444);
            EXPECT_EQ(coinsIn(bak_), 333) << "the backup is the previous save, not a default tower";
        } else {
            EXPECT_TRUE(fs::is_directory(path_));
            EXPECT_EQ(coinsIn(bak_), c.backup == File::Good ? 222 : -1) << "the backup is untouched";
        }
        if (report.damaged) {
            EXPECT_TRUE(fs::exists(report.damagedKeptAs));
        }
        if (c.backupDamaged) {
            EXPECT_EQ(readAll(report.backupKeptAs), damaged);
        }
    }
}

// A damaged backup that cannot be moved aside stays as it is: saves go on, but it is never
// replaced by a link to the new file.
TEST_F(SaveDamageTest, UnmovableDamagedBackupIsNeverReplaced) {
    writeAll(bak_, "garbage");
    for (int n = 1; n < 1000; ++n) writeAll(bak_ + ".damaged-" + std::to_string(n), "");
    WorldPtr w = SaveFile::loadOrCreate(path_);
    ASSERT_TRUE(w);
    EXPECT_TRUE(SaveFile::lastLoadReport().backupDamaged);
    EXPECT_TRUE(SaveFile::lastLoadReport().backupKeptAs.empty());
    EXPECT_TRUE(SaveFile::lastLoadReport().cannotSave.empty()) << "the save file itself is fine";
    SaveFile::clearLoadReport();
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(SaveFile::save(*w, path_));
    EXPECT_EQ(readAll(bak_), "garbage");
    fs::remove(bak_ + ".damaged-500");
    ASSERT_TRUE(SaveFile::save(*w, path_));
    ASSERT_TRUE(SaveFile::save(*w, path_));
    EXPECT_EQ(readAll(bak_ + ".damaged-500"), "garbage");
    EXPECT_EQ(coinsIn(bak_), w->getTotalCoins());
}

// A save file that is a symbolic link stays a link: its target is replaced atomically, the
// backup lies next to the target, and a load through the link finds the new world.
TEST_F(SaveDamageTest, SymbolicLinkIsKeptAndItsTargetSaved) {
    const fs::path realDir = dir_ / "elsewhere";
    fs::create_directories(realDir);
    const fs::path target = realDir / "tower.dat";
    writeAll(target, worldText(111));
    fs::create_symlink(fs::path("elsewhere") / "tower.dat", path_);  // relative, as users make them

    WorldPtr w = SaveFile::loadOrCreate(path_);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->getTotalCoins(), 111);
    EXPECT_TRUE(SaveFile::lastLoadReport().cannotSave.empty());
    EXPECT_EQ(fs::path(SaveFile::lastLoadReport().savePath), target.lexically_normal());
    w->setTotalCoins(222);
    ASSERT_TRUE(SaveFile::save(*w, path_));
    w->setTotalCoins(333);
    ASSERT_TRUE(SaveFile::save(*w, path_));
    EXPECT_TRUE(fs::is_symlink(path_));
    EXPECT_EQ(coinsIn(target), 333);
    EXPECT_EQ(coinsIn(SaveFile::backupPath(target.string())), 222);
    EXPECT_EQ(SaveFile::loadOrCreate(path_)->getTotalCoins(), 333);

    // A link whose target's folder is gone: saves cannot be written, and the start says so.
    fs::remove(path_);
    fs::create_symlink(dir_ / "gone" / "tower.dat", path_);
    SaveFile::loadOrCreate(path_);
    EXPECT_NE(SaveFile::lastLoadReport().cannotSave.find("gone"), std::string::npos)
        << SaveFile::lastLoadReport().cannotSave;
}

}  // namespace
