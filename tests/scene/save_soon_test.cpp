// The world reaches the disk within about a second of what the player does, a burst of taps costing
// one write; a failed save shows one notice with the reason and the folder, is tried again, and
// the notice goes with the first save that succeeds.
#include <unistd.h>

#include "model/SaveFile.h"
#include "scene/SaveNotice.h"
#include "tests/scene/TowerSceneFixture.h"

namespace {

// A point of open sky, left of the tower's floors: a tap there changes nothing.
constexpr engine::Vec2 kSky{10, 440};

TEST_F(TowerSceneTest, ABurstOfTapsIsSavedOnceWithinASecond) {
    int saves = 0;
    double savedAt = -1;
    GameLayer* layer = layerOn(tower(3), [&](TarnWorld&) {
        ++saves;
        savedAt = layer->getTotalTime();
        return true;
    });
    frames(600);  // ten quiet seconds: nothing to save
    EXPECT_EQ(saves, 0);

    const double firstTap = layer->getTotalTime();
    for (int i = 0; i < 10; ++i) {
        tap(kSky);
        frames(2);
    }
    frames(60);
    EXPECT_EQ(saves, 1);
    EXPECT_LE(savedAt - firstTap, 1.0);
    frames(300);
    EXPECT_EQ(saves, 1) << "one burst, one write";

    // Coins changing without a tap (a ride's tip, a store event) are saved as soon.
    const double paid = layer->getTotalTime();
    layer->getWorld()->addCoin(5);
    frames(70);
    EXPECT_EQ(saves, 2);
    EXPECT_LE(savedAt - paid, 1.0);
}

// A real write into a full disk: the save's temporary file is made to lead to /dev/full, which
// takes nothing.
TEST_F(TowerSceneTest, AFailedSaveIsToldUntilASaveSucceeds) {
    if (::access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
    GameLayer* layer = layerFromSaveFile();
    SaveNotice* notice = layer->getSaveNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isShown());

    const std::string save = SaveFile::defaultPath();
    const std::string tmp = save + ".tmp";
    ASSERT_EQ(::symlink("/dev/full", tmp.c_str()), 0);
    layer->getWorld()->addCoin(1234);
    frames(70);
    SaveFile::waitForWrites();
    frames(1);
    EXPECT_TRUE(notice->isShown());
    EXPECT_EQ(notice->message(), SaveNotice::text("the disk is full", dir));
    EXPECT_FALSE(std::filesystem::exists(save)) << "nothing half written";

    // The disk stays full: the notice stays, one of it, through the retries.
    for (int retry = 0; retry < 2; ++retry) {
        if (!std::filesystem::is_symlink(tmp)) {
            ASSERT_EQ(::symlink("/dev/full", tmp.c_str()), 0);
        }
        frames(60 * 6);
        SaveFile::waitForWrites();
        frames(1);
        EXPECT_TRUE(notice->isShown());
    }
    int notices = 0;
    for (engine::Node* child : layer->getChildren()) notices += dynamic_cast<SaveNotice*>(child) != nullptr;
    EXPECT_EQ(notices, 1);
    // A dialog opened now does not hide it: the notice draws after everything else on the layer.
    layer->showSettingsAtPage(0);
    frames(30);
    for (engine::Node* child : layer->getChildren()) {
        if (child == notice) continue;
        EXPECT_LT(child->getLocalZOrder(), notice->getLocalZOrder());
    }

    // Space again: the next try writes the world and the notice goes.
    std::filesystem::remove(tmp);
    frames(60 * 6);
    SaveFile::waitForWrites();
    frames(1);
    EXPECT_FALSE(notice->isShown());
    engine::RefPtr<TarnWorld> back = SaveFile::loadWorldFromFileImp(save);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getTotalCoins(), layer->getWorld()->getTotalCoins());
}

}  // namespace
