/*
 * Caches the player's settings and sale counters in fields over a key-value store. loadState fills
 * the fields, the header's setters change memory only, and saveState writes them back, so saving
 * before loading would overwrite stored values with defaults. Test-drive flags, last active time,
 * language and free-form counters skip the cache and go straight to the store.
 */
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

VekoConfig::VekoConfig(engine::SettingsStore* store) : own_(store) {}

engine::SettingsStore& VekoConfig::store() const {
    return own_ ? *own_ : engine::SettingsStore::shared();
}

void VekoConfig::loadState() {
    launchedBefore_ = store().getBoolForKey("launchedBefore", false);
    musicOff_ = store().getBoolForKey("musicOff", false);
    effectOff_ = store().getBoolForKey("effectOff", false);
    lastLaunchDate_ = store().getInt64ForKey("lastLaunchDate", 0);
    dailyGiftCounter_ = store().getIntegerForKey("dailyGiftCounter", 0);
    shopSalePeriodBegin_ = store().getInt64ForKey("shopSalePeriodBegin", 0);
    shopSaleDisplayCounter_ = store().getIntegerForKey("shopSaleDisplayCounter", 0);
    // Not read from the store: a price set during the run is put back to 99 by the next load.
    SPECIAL_SHOP_PRICE_ = 99;
    // Zero stands for a period never stored. The midnight chosen here stays in memory until
    // saveState, because the first-launch flush below does not include it.
    if (shopSalePeriodBegin_ == 0) shopSalePeriodBegin_ = engine::Clock::localMidnight(engine::Clock::now());
    if (!launchedBefore_) {
        shopSaleDisplayCounter_ = static_cast<int32_t>(engine::Random::nextMod(3));
        store().setIntegerForKey("shopSaleDisplayCounter", shopSaleDisplayCounter_);
        // Only the stored flag changes. launchedBefore_ stays false, so getLaunchedBefore still
        // reports a first launch for the rest of this run.
        store().setBoolForKey("launchedBefore", true);
        // Flushed now rather than at the next save, so a run killed early does not pick a new
        // offer on the next launch.
        store().flush();
    }
}

void VekoConfig::saveState() {
    store().setBoolForKey("musicOff", musicOff_);
    store().setBoolForKey("effectOff", effectOff_);
    store().setInt64ForKey("lastLaunchDate", lastLaunchDate_);
    store().setIntegerForKey("dailyGiftCounter", dailyGiftCounter_);
    store().setInt64ForKey("shopSalePeriodBegin", shopSalePeriodBegin_);
    store().setIntegerForKey("shopSaleDisplayCounter", shopSaleDisplayCounter_);
    store().flush();
}

std::string VekoConfig::carTestDriveKey(int32_t grade) {
    // Grade 3 gives "CarTestDrived_Level3". Flags already stored are found by this exact text, so
    // changing it would lose them.
    return "CarTestDrived_Level" + std::to_string(grade);
}

bool VekoConfig::isCarTestDrived(int32_t grade) const {
    return store().getBoolForKey(carTestDriveKey(grade), false);
}

void VekoConfig::setCarTestDrived(int32_t grade) {
    store().setBoolForKey(carTestDriveKey(grade), true);
    store().flush();
}

int64_t VekoConfig::getLastActiveTime() const {
    return store().getInt64ForKey("lastActiveTime", 0);
}

void VekoConfig::setLastActiveTime(int64_t seconds) {
    store().setInt64ForKey("lastActiveTime", seconds);
    store().flushInBackground();  // written with every save: the save must not wait for it
}

void VekoConfig::setIntegerforKey(int32_t value, const std::string& key) {
    // The key is used as given, with no prefix. Passing a cached name such as "dailyGiftCounter"
    // would leave the field unchanged, and the next saveState would overwrite the value.
    store().setIntegerForKey(key, value);
    store().flush();
}

int32_t VekoConfig::integerForKey(const std::string& key) const {
    return store().getIntegerForKey(key, 0);
}

VekoConfig::Language VekoConfig::getLanguageChoice() const {
    const int32_t v = store().getIntegerForKey("language", 0);
    return v == 1   ? Language::English
           : v == 2 ? Language::Chinese
                    : Language::Device;  // anything else: the device's
}

void VekoConfig::setLanguageChoice(Language language) {
    // The enumerator's number is the stored format, so renumbering Language would change the
    // meaning of saved choices.
    store().setIntegerForKey("language", static_cast<int32_t>(language));
    store().flush();
}

bool VekoConfig::isChineseLocale() {
    return chineseLocaleSlot();
}

void VekoConfig::setChineseLocale(bool chinese) {
    chineseLocaleSlot() = chinese;
}
