/*
 * Checks importing a save through SaveImport::replaceSave, run on real files in a temporary
 * folder. The fixture puts a sample world in place as the current save, and each test then offers
 * other contents for the same path. Refused contents must leave the folder as it was and give a
 * reason; an accepted world must become the save, with the earlier bytes moved to the backup path.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/base/AutoreleasePool.h"
#include "model/SaveFile.h"
#include "model/SaveImport.h"
#include "model/TarnPerson.h"
#include "model/TarnWorld.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, not an error.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string sample(const char* name) {
    return readAll(fs::path(TOWER_TEST_DATA_DIR) / name);
}

class SaveImportTest : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("save_import_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / SaveFile::kFileName).string();
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before a test reads them.
        std::ofstream(path_, std::ios::binary) << sample("default_world.dat");
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        // Directory iteration has no set order, so the names are sorted before being compared with
        // a list.
        std::sort(names.begin(), names.end());
        return names;
    }

    engine::AutoreleasePool pool_;
    fs::path dir_;
    std::string path_;
};

TEST_F(SaveImportTest, AnythingButAWorldChangesNothingAndSaysWhy) {
    const std::string grown = sample("grown_world.dat");
    struct Case {
        const char* what;
        std::string contents;
        const char* reason;
    };
    // The padded case comes to exactly kMaxFileBytes + 1 bytes. Trailing spaces are valid JSON, so
    // size alone is the ground for refusing it.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"not JSON", "\x89PNG\r\n\x1a\n", "not a tower save"},
        {"JSON but no world", R"({"balances": {"currency_towerbuck": 8}, "version": 1})", "not a tower save"},
        {"a save cut short", grown.substr(0, grown.size() / 2), "not a tower save"},
        // A whole save padded past what the save reader accepts: the game could never load it again.
        {"too large", grown + std::string(SaveFile::kMaxFileBytes + 1 - grown.size(), ' '), "too large"},
    };
    // Read once for all cases, so a change made by one case also shows in those after it.
    const std::string before = readAll(path_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveImport::Result r = SaveImport::replaceSave(c.contents, path_);
        EXPECT_FALSE(r.replaced);
        EXPECT_NE(r.message.find(c.reason), std::string::npos) << r.message;
        EXPECT_NE(r.message.find("not changed"), std::string::npos) << r.message;
        EXPECT_EQ(readAll(path_), before);
        EXPECT_EQ(files(), std::vector<std::string>{SaveFile::kFileName});  // no backup, no leftovers
    }
}

TEST_F(SaveImportTest, AWorldReplacesTheSaveAndThePreviousOneBecomesTheBackup) {
    const std::string before = readAll(path_);
    SaveImport::Result r = SaveImport::replaceSave(sample("grown_world.dat"), path_);
    ASSERT_TRUE(r.replaced) << r.message;
    EXPECT_EQ(readAll(SaveFile::backupPath(path_)), before);
    engine::RefPtr<TarnWorld> now = SaveFile::loadWorldFromFileImp(path_);
    ASSERT_TRUE(now);
    EXPECT_EQ(now->getTotalCoins(), 54321);
    EXPECT_EQ(now->getPlayerAvatar()->getName(), "Ida Vale");
}

}  // namespace
