#pragma once

#include <cstdint>
#include <string>

namespace engine {
class SettingsStore;
}

// Player settings and a few counters kept in the engine's settings store (not in the save file).
// One instance lives for the whole run, reached through the global `config`.
class VekoConfig {
  public:
    // Uses `store` (the process-wide settings store when none is given); it must outlive this.
    explicit VekoConfig(engine::SettingsStore* store = nullptr);
    virtual ~VekoConfig() = default;

    // Reads the stored values; on the first launch also picks the special-floor offer and marks
    // the device as launched (both written to disk at once).
    void loadState();
    // Writes the audio switches, gift streak and sale fields, then flushes.
    void saveState();

    virtual bool getLaunchedBefore() const { return launchedBefore_; }
    virtual void setLaunchedBefore(bool v) { launchedBefore_ = v; }
    virtual bool getMusicOff() const { return musicOff_; }
    virtual void setMusicOff(bool v) { musicOff_ = v; }
    virtual bool getEffectOff() const { return effectOff_; }
    virtual void setEffectOff(bool v) { effectOff_ = v; }
    virtual int64_t getLastLaunchDate() const { return lastLaunchDate_; }
    virtual void setLastLaunchDate(int64_t v) { lastLaunchDate_ = v; }
    virtual int32_t getDailyGiftCounter() const { return dailyGiftCounter_; }
    virtual void setDailyGiftCounter(int32_t v) { dailyGiftCounter_ = v; }
    virtual int64_t getShopSalePeriodBegin() const { return shopSalePeriodBegin_; }
    virtual void setShopSalePeriodBegin(int64_t v) { shopSalePeriodBegin_ = v; }
    virtual int32_t getShopSaleDisplayCounter() const { return shopSaleDisplayCounter_; }
    virtual void setShopSaleDisplayCounter(int32_t v) { shopSaleDisplayCounter_ = v; }
    virtual int32_t getSPECIAL_SHOP_PRICE() const { return SPECIAL_SHOP_PRICE_; }
    virtual void setSPECIAL_SHOP_PRICE(int32_t v) { SPECIAL_SHOP_PRICE_ = v; }

    // Test-drive flags per car grade; setting one is durable at once.
    bool isCarTestDrived(int32_t grade) const;
    void setCarTestDrived(int32_t grade);
    // When the game was last seen running (wall-clock seconds, 0 before the first run); written
    // to disk at once.
    int64_t getLastActiveTime() const;
    void setLastActiveTime(int64_t seconds);
    // Any int32 counter; writing is durable at once; a key never written reads 0.
    void setIntegerforKey(int32_t value, const std::string& key);
    int32_t integerForKey(const std::string& key) const;

    // The language the player picked on the settings page; the game follows the device until one
    // is picked. Kept as a number in the settings ("language": 1 English, 2 Chinese). Setting it is
    // durable at once.
    enum class Language { Device = 0, English = 1, Chinese = 2 };
    Language getLanguageChoice() const;
    void setLanguageChoice(Language language);
    // The catalogue of a language ("en" needs none, "zh_CN").
    static const char* catalogueName(bool chinese) { return chinese ? "zh_CN" : "en"; }

    // Whether the device language is Chinese. The application sets it at launch from the
    // platform's language; it is false until then.
    static bool isChineseLocale();
    static void setChineseLocale(bool chinese);

    static std::string carTestDriveKey(int32_t grade);
    // The store the settings live in (start-up tells the player about its file's problems).
    const engine::SettingsStore& settingsStore() const { return store(); }

  private:
    // The store given at construction, else the shared one looked up on each use: the shared
    // store can be replaced while this object lives, and a kept reference would dangle.
    engine::SettingsStore& store() const;
    engine::SettingsStore* own_ = nullptr;
    bool launchedBefore_ = false;
    bool musicOff_ = false;
    bool effectOff_ = false;
    int64_t lastLaunchDate_ = 0;
    int32_t dailyGiftCounter_ = 0;
    int64_t shopSalePeriodBegin_ = 0;
    int32_t shopSaleDisplayCounter_ = 0;
    int32_t SPECIAL_SHOP_PRICE_ = 99;
};

// The run's settings object; null until the application creates it at launch.
extern VekoConfig* config;
