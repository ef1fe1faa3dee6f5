// Start-up on the save file: a damaged file is kept aside, a new tower begins and the player is
// told; the periodic save writes the file the next start reads.
#include <fstream>

#include "model/SaveFile.h"
#include "ui/kit/TarnAlertView.h"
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
