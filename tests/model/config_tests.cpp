/*
 * Checks what VekoConfig keeps across launches, using a real settings file in a temporary folder.
 * A test loads the state, changes it, calls restart() to replace both the store and the config,
 * then loads again; whatever survives must have come from the file. This separates values that
 * need saveState() from those written at once and from the price, which is not stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <unistd.h>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/storage/SettingsStore.h"
#include "model/VekoConfig.h"

namespace {

namespace fs = std::filesystem;

// A fresh settings file per test; `restart` simulates a new process reading the same file.
class ConfigTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep test runs going on side by side out of each other's
        // folder.
        dir_ = fs::temp_directory_path() / ("config_test_" + std::to_string(::getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        restart();
    }
    void TearDown() override { fs::remove_all(dir_); }
    void restart() {
        // The config holds a plain pointer to the store, so it has to go before the store is
        // replaced.
        config_.reset();
        store_ = std::make_unique<engine::SettingsStore>((dir_ / "settings.json").string());
        config_ = std::make_unique<VekoConfig>(store_.get());
    }

    fs::path dir_;
    // Declared before config_ and therefore destroyed after it, so the config's pointer stays
    // valid to the end.
    std::unique_ptr<engine::SettingsStore> store_;
    std::unique_ptr<VekoConfig> config_;
};

TEST_F(ConfigTest, FirstLaunchDefaultsOfferAndSalePeriod) {
    const int64_t now = 1700000000;
    // Clock and random source are not passed to loadState(); they take effect by existing, so they
    // must be created before it is called.
    engine::ManualClock clock(now);
    engine::ScriptedRandom random({7});
    config_->loadState();
    EXPECT_FALSE(config_->getMusicOff());
    EXPECT_FALSE(config_->getEffectOff());
    EXPECT_EQ(config_->getLastLaunchDate(), 0);
    EXPECT_EQ(config_->getDailyGiftCounter(), 0);
    EXPECT_EQ(config_->getSPECIAL_SHOP_PRICE(), 99);
    EXPECT_EQ(config_->getShopSalePeriodBegin(), engine::Clock::localMidnight(now));
    EXPECT_EQ(config_->getShopSaleDisplayCounter(), 1);  // 7 mod 3
    EXPECT_FALSE(config_->getLaunchedBefore()) << "the field tells this run it is the first";

    // The offer and the launched mark are already on disk: a second launch keeps the offer.
    restart();
    // A new draw would give 2 mod 3 = 2 instead of the kept 1, and drawn() would no longer be 0.
    engine::ScriptedRandom other({2});
    config_->loadState();
    EXPECT_TRUE(config_->getLaunchedBefore());
    EXPECT_EQ(config_->getShopSaleDisplayCounter(), 1);
    EXPECT_EQ(other.drawn(), 0u);
}

TEST_F(ConfigTest, SettersReachDiskOnlyWithSaveState) {
    config_->loadState();
    config_->setMusicOff(true);
    config_->setDailyGiftCounter(4);
    // More than 32 bits can hold, so a narrowed date would not come back equal.
    config_->setLastLaunchDate(5'000'000'000);
    restart();
    config_->loadState();
    EXPECT_FALSE(config_->getMusicOff()) << "not saved yet";

    // The restart discarded the unsaved values, so all of them are set again before saving.
    config_->setMusicOff(true);
    config_->setEffectOff(true);
    config_->setDailyGiftCounter(4);
    config_->setLastLaunchDate(5'000'000'000);
    config_->setShopSalePeriodBegin(4'999'999'000);
    config_->setShopSaleDisplayCounter(2);
    config_->setSPECIAL_SHOP_PRICE(89);
    config_->saveState();
    restart();
    config_->loadState();
    EXPECT_TRUE(config_->getMusicOff());
    EXPECT_TRUE(config_->getEffectOff());
    EXPECT_EQ(config_->getDailyGiftCounter(), 4);
    EXPECT_EQ(config_->getLastLaunchDate(), 5'000'000'000);
    EXPECT_EQ(config_->getShopSalePeriodBegin(), 4'999'999'000);
    EXPECT_EQ(config_->getShopSaleDisplayCounter(), 2);
    EXPECT_EQ(config_->getSPECIAL_SHOP_PRICE(), 99) << "the price is not stored";
}

TEST_F(ConfigTest, TestDriveFlagsAndCountersAreDurableAtOnce) {
    config_->loadState();
    for (int g = 0; g <= 6; ++g) EXPECT_FALSE(config_->isCarTestDrived(g)) << g;
    EXPECT_EQ(config_->integerForKey("totalVisitorTransported"), 0);
    config_->setCarTestDrived(3);
    // The value comes first and the key second.
    config_->setIntegerforKey(12, "totalVisitorTransported");
    restart();  // no saveState in between
    for (int g = 0; g <= 6; ++g) EXPECT_EQ(config_->isCarTestDrived(g), g == 3) << g;
    EXPECT_EQ(config_->integerForKey("totalVisitorTransported"), 12);
    // Pins the stored key, a fixed prefix plus the grade; with another spelling, flags in existing
    // settings files would no longer be found.
    EXPECT_TRUE(store_->hasKey("CarTestDrived_Level3"));
}

// The flag is static and outlives the test, so it is set back to false at the end; the first check
// relies on no other test leaving it true.
TEST(ConfigLocale, SetByTheApplication) {
    EXPECT_FALSE(VekoConfig::isChineseLocale());
    VekoConfig::setChineseLocale(true);
    EXPECT_TRUE(VekoConfig::isChineseLocale());
    VekoConfig::setChineseLocale(false);
}

}  // namespace
