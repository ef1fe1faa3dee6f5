#include "model/VekoConfig.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/storage/SettingsStore.h"

VekoConfig* config = nullptr;

namespace {
bool& chineseLocaleSlot() {
    static bool chinese = false;
    return chinese;
}
}  // namespace

VekoConfig::VekoConfig(engine::SettingsStore* store)
    : store_(store ? *store : engine::SettingsStore::shared()) {}

void VekoConfig::loadState() {
    launchedBefore_ = store_.getBoolForKey("launchedBefore", false);
    musicOff_ = store_.getBoolForKey("musicOff", false);
    effectOff_ = store_.getBoolForKey("effectOff", false);
    lastLaunchDate_ = store_.getInt64ForKey("lastLaunchDate", 0);
    dailyGiftCounter_ = store_.getIntegerForKey("dailyGiftCounter", 0);
    shopSalePeriodBegin_ = store_.getInt64ForKey("shopSalePeriodBegin", 0);
    shopSaleDisplayCounter_ = store_.getIntegerForKey("shopSaleDisplayCounter", 0);
    SPECIAL_SHOP_PRICE_ = 99;
    if (shopSalePeriodBegin_ == 0) shopSalePeriodBegin_ = engine::Clock::localMidnight(engine::Clock::now());
    if (!launchedBefore_) {
        shopSaleDisplayCounter_ = static_cast<int32_t>(engine::Random::nextMod(3));
        store_.setIntegerForKey("shopSaleDisplayCounter", shopSaleDisplayCounter_);
        store_.setBoolForKey("launchedBefore", true);
        // Flushed now rather than at the next save, so a run killed early does not pick a new
        // offer on the next launch.
        store_.flush();
    }
}

void VekoConfig::saveState() {
    store_.setBoolForKey("musicOff", musicOff_);
    store_.setBoolForKey("effectOff", effectOff_);
    store_.setInt64ForKey("lastLaunchDate", lastLaunchDate_);
    store_.setIntegerForKey("dailyGiftCounter", dailyGiftCounter_);
    store_.setInt64ForKey("shopSalePeriodBegin", shopSalePeriodBegin_);
    store_.setIntegerForKey("shopSaleDisplayCounter", shopSaleDisplayCounter_);
    store_.flush();
}

std::string VekoConfig::carTestDriveKey(int32_t grade) {
    return "CarTestDrived_Level" + std::to_string(grade);
}

bool VekoConfig::isCarTestDrived(int32_t grade) const {
    return store_.getBoolForKey(carTestDriveKey(grade), false);
}

void VekoConfig::setCarTestDrived(int32_t grade) {
    store_.setBoolForKey(carTestDriveKey(grade), true);
    store_.flush();
}

int64_t VekoConfig::getLastActiveTime() const {
    return store_.getInt64ForKey("lastActiveTime", 0);
}

void VekoConfig::setLastActiveTime(int64_t seconds) {
    store_.setInt64ForKey("lastActiveTime", seconds);
    store_.flush();
}

void VekoConfig::setIntegerforKey(int32_t value, const std::string& key) {
    store_.setIntegerForKey(key, value);
    store_.flush();
}

int32_t VekoConfig::integerForKey(const std::string& key) const {
    return store_.getIntegerForKey(key, 0);
}

bool VekoConfig::isChineseLocale() {
    return chineseLocaleSlot();
}

void VekoConfig::setChineseLocale(bool chinese) {
    chineseLocaleSlot() = chinese;
}
