// Start-up on the save file: a damaged file is kept aside, a new tower begins and the player is
// told, every problem of the start in one alert; the periodic save writes the file the next start
// reads.
#include <fstream>

#include "engine/text/TextRasterizer.h"
#include "model/SaveFile.h"
#include "uikit/TarnAlertView.h"
#include "tests/scene/TowerSceneFixture.h"

namespace {

std::vector<TarnAlertView*> alertsIn(engine::Node* layer) {
    std::vector<TarnAlertView*> out;
    for (engine::Node* c : layer->getChildren())
        if (auto* a = dynamic_cast<TarnAlertView*>(c)) out.push_back(a);
    return out;
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST_F(TowerSceneTest, DamagedSaveIsKeptAsideAndThePlayerIsTold) {
    const std::string path = SaveFile::defaultPath();
    writeFile(path, "{\"totalCoins\": 12, \"shops\": [");
    GameLayer* layer = layerFromSaveFile();

    EXPECT_EQ(layer->getWorld()->getShops().size(), 2u) << "a new default tower";
    auto alerts = alertsIn(layer);
    ASSERT_EQ(alerts.size(), 1u);
    const std::string text = alerts[0]->getMessageLabel()->getString();
    EXPECT_NE(text.find("a new tower was begun"), std::string::npos) << text;
    EXPECT_TRUE(SaveFile::lastLoadReport().damagedPath.empty()) << "the report is cleared once told";
    bool kept = false;
    for (auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("gameWorld.dat.damaged", 0) == 0) {
            kept = true;
            EXPECT_NE(text.find(name), std::string::npos) << text;
        }
    }
    EXPECT_TRUE(kept);
}

TEST_F(TowerSceneTest, CleanStartTellsNothing) {
    GameLayer* layer = layerFromSaveFile();
    EXPECT_TRUE(alertsIn(layer).empty());
    EXPECT_EQ(layer->getWorld()->getShops().size(), 2u);
}

TEST_F(TowerSceneTest, PeriodicSaveWritesTheFileTheNextStartReads) {
    GameLayer* layer = layerFromSaveFile();
    layer->getWorld()->setTotalCoins(4321);
    seconds(119);
    EXPECT_FALSE(std::filesystem::exists(SaveFile::defaultPath()));
    seconds(1);
    // The world was serialised on the tick; the file is written on the writer's thread.
    layer->getWorld()->setTotalCoins(9999);
    EXPECT_TRUE(SaveFile::waitForWrites());
    ASSERT_TRUE(std::filesystem::exists(SaveFile::defaultPath()));
    engine::RefPtr<TarnWorld> again = SaveFile::loadWorldFromFileImp(SaveFile::defaultPath());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->getTotalCoins(), 4321);
    EXPECT_EQ(again->getShops().size(), 2u);
}

}  // namespace

namespace {

std::string alertText(engine::Node* layer) {
    auto alerts = alertsIn(layer);
    return alerts.size() == 1 ? alerts[0]->getMessageLabel()->getString() : std::string();
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string worldText(int32_t coins) {
    engine::RefPtr<TarnWorld> w = TarnWorld::create();
    w->setupDefaultWorld();
    w->setTotalCoins(coins);
    return SaveFile::serialize(*w);
}

// Reopens the store and the settings on what the test put in the writable directory.
void reopenStoreAndSettings() {
    StoreBridge::storeClosing();
    engine::SettingsStore::resetShared();
    StoreBridge::storeOpening();
}

TEST_F(TowerSceneTest, MissingSaveIsTakenFromTheBackupAndThePlayerIsTold) {
    writeFile(SaveFile::backupPath(SaveFile::defaultPath()), worldText(4321));
    GameLayer* layer = layerFromSaveFile();
    EXPECT_EQ(layer->getWorld()->getTotalCoins(), 4321);
    const std::string text = alertText(layer);
    EXPECT_TRUE(contains(text, "was missing")) << text;
    EXPECT_TRUE(contains(text, "previous save was loaded")) << text;
}

// Every file that went wrong is one line of the same alert, never an alert per file.
TEST_F(TowerSceneTest, EveryStartupProblemIsOneLineOfOneAlert) {
    const std::string save = SaveFile::defaultPath();
    writeFile(save, "{\"shops\": [");
    writeFile(SaveFile::backupPath(save), "not a save either");
    writeFile(dir + "/wallet.json", "{\"version\":1,\"balances\":{\"currency_towerbuck\":");
    writeFile(dir + "/settings.json", "{\"musicOff\": ");
    reopenStoreAndSettings();

    GameLayer* layer = layerFromSaveFile();
    ASSERT_EQ(alertsIn(layer).size(), 1u);
    const std::string text = alertText(layer);
    std::vector<std::string> lines;
    for (size_t at = 0, next; at <= text.size(); at = next + 1) {
        next = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, next - at));
    }
    ASSERT_EQ(lines.size(), 3u) << text;
    EXPECT_TRUE(contains(lines[0], "nor could its backup")) << lines[0];
    EXPECT_TRUE(contains(lines[0], "gameWorld.dat.damaged-1")) << lines[0];
    EXPECT_TRUE(contains(lines[0], "gameWorld.dat.bak.damaged-1")) << lines[0];
    EXPECT_TRUE(contains(lines[1], "bucks wallet")) << lines[1];
    EXPECT_TRUE(contains(lines[1], "wallet.json.damaged-1")) << lines[1];
    EXPECT_TRUE(contains(lines[2], "settings")) << lines[2];
    EXPECT_TRUE(contains(lines[2], "settings.json.damaged-1")) << lines[2];

    // The whole report fits the alert's box, at a smaller font if need be.
    engine::LabelTTF* message = alertsIn(layer)[0]->getMessageLabel();
    EXPECT_LT(message->getFontSize(), 16.0f);
    engine::TextRasterizer::Request req;
    req.text = text;
    req.fontName = message->getFontName();
    req.fontSize = message->getFontSize();
    req.pixelsPerPoint = 2;
    req.box = message->getDimensions();
    EXPECT_TRUE(engine::TextRasterizer::fits(req));

    // Told once: the next scene of the same run has nothing more to say about the save.
    layer->removeFromParent();
    EXPECT_FALSE(contains(alertText(layerFromSaveFile()), "saved tower"));
}

// Files that cannot be written at all (a folder in their place) are told at start, with where.
TEST_F(TowerSceneTest, FilesThatCannotBeSavedAreToldWithWhere) {
    struct Case {
        const char* file;
        const char* says;
    } cases[] = {
        {"gameWorld.dat", "Progress cannot be saved"},
        {"wallet.json", "Bucks cannot be saved"},
        {"settings.json", "Settings cannot be saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = dir + "/" + c.file;
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        reopenStoreAndSettings();
        GameLayer* layer = layerFromSaveFile();
        const std::string text = alertText(layer);
        EXPECT_TRUE(contains(text, c.says)) << text;
        EXPECT_TRUE(contains(text, path)) << text;
        layer->removeFromParent();
        std::filesystem::remove_all(path);
    }
}

// A damaged save that cannot be moved aside: told at start, and no later save writes over it or
// keeps it as the backup, though the alert has been built. A save far too large to be real is
// kept aside unread and the backup played.
TEST_F(TowerSceneTest, UnmovableAndOversizedSavesAreToldAndKept) {
    const std::string save = SaveFile::defaultPath();
    writeFile(save, "garbage");
    for (int n = 1; n < 1000; ++n) writeFile(save + ".damaged-" + std::to_string(n), "");
    GameLayer* layer = layerFromSaveFile();
    std::string text = alertText(layer);
    EXPECT_TRUE(contains(text, "could not be moved aside")) << text;
    EXPECT_TRUE(contains(text, "Progress cannot be saved")) << text;
    seconds(GameLayer::kTicksPerSave + 1);  // the periodic save comes and goes
    layer->saveWorld();
    EXPECT_EQ(engine::FileUtils::readFile(save).value_or(""), "garbage");
    EXPECT_FALSE(std::filesystem::exists(SaveFile::backupPath(save)));
    layer->removeFromParent();

    for (auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
    writeFile(SaveFile::backupPath(save), worldText(4321));
    writeFile(save, worldText(1));
    std::filesystem::resize_file(save, SaveFile::kMaxFileBytes + 1);
    layer = layerFromSaveFile();
    text = alertText(layer);
    EXPECT_EQ(layer->getWorld()->getTotalCoins(), 4321);
    EXPECT_TRUE(contains(text, "far too large")) << text;
    EXPECT_TRUE(contains(text, "gameWorld.dat.damaged-1")) << text;
    EXPECT_EQ(std::filesystem::file_size(dir + "/gameWorld.dat.damaged-1"), SaveFile::kMaxFileBytes + 1);
}

// Without the pictures the scene still starts and says, in light text, where they should be.
TEST_F(TowerSceneTest, MissingPicturesAreToldWithTheFolderAndTheFix) {
    auto& frames = engine::SpriteFrameCache::instance();
    frames.removeAll();
    engine::FileUtils::instance().setSearchPaths({dir + "/no-assets"});
    GameLayer* layer = layerFromSaveFile();
    const std::string text = alertText(layer);
    EXPECT_TRUE(contains(text, dir + "/no-assets")) << text;
    EXPECT_TRUE(contains(text, "./tower.sh build")) << text;
    ASSERT_EQ(alertsIn(layer).size(), 1u);
    EXPECT_EQ(alertsIn(layer)[0]->getMessageLabel()->getColor(), engine::Color3B::white());
    layer->removeFromParent();
    loadTowerArt();  // back for the tests that follow
}

}  // namespace

// What the loader refuses or mends is told in the start-up alert: a save from a newer game (kept
// aside), a member of the wrong type (kept aside, not a tower with 0 coins), and a mended break.
TEST_F(TowerSceneTest, RefusedAndMendedSavesAreTold) {
    const std::string save = SaveFile::defaultPath();
    struct Case {
        const char* what;
        std::string text;
        const char* says;
        bool keptAside;
    } cases[] = {
        {"newer", R"({"worldDataVersion": 999, "totalCoins": 5})", "newer version of the game", true},
        {"wrong type", R"({"worldDataVersion": 1, "totalCoins": "100"})", "\"totalCoins\" is a string", true},
        {"mended",
         [] {
             std::string t = worldText(777);
             const std::string door = "\"doorNumber\": 1";
             t.replace(t.find(door), door.size(), "\"doorNumber\": 5");
             return t;
         }(),
         "was mended: 1 floor number put in order", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& e : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(e.path());
        writeFile(save, c.text);
        GameLayer* layer = layerFromSaveFile();
        const std::string text = alertText(layer);
        EXPECT_TRUE(contains(text, c.says)) << text;
        EXPECT_EQ(std::filesystem::exists(save + ".damaged-1"), c.keptAside);
        if (c.keptAside) {
            EXPECT_EQ(engine::FileUtils::readFile(save + ".damaged-1").value_or(""), c.text);
        } else {
            EXPECT_EQ(layer->getWorld()->getTotalCoins(), 777);
        }
        layer->removeFromParent();
    }
}
