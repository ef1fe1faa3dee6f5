#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

// Persistent string-keyed store of bool, int32 and int64 values (a JSON object on disk).
// `flush` writes atomically. A damaged file (not JSON, nested too deep or far too large) gives
// defaults, is moved aside, and is reported by `damagedFileKeptAs`; it is never overwritten in
// place.
class SettingsStore {
  public:
    // The process-wide store in the writable directory ("settings.json").
    static SettingsStore& shared();
    // Drops the shared store so the next `shared()` reloads from disk (tests, restart).
    static void resetShared();

    explicit SettingsStore(std::string path);
    // Waits for a write still in progress.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    bool getBoolForKey(const std::string& key, bool def = false) const;
    int32_t getIntegerForKey(const std::string& key, int32_t def = 0) const;
    int64_t getInt64ForKey(const std::string& key, int64_t def = 0) const;
    void setBoolForKey(const std::string& key, bool v);
    void setIntegerForKey(const std::string& key, int32_t v);
    void setInt64ForKey(const std::string& key, int64_t v);
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }

    // Returns false when the file could not be written (the values stay in memory), also while
    // a damaged file that could not be moved aside is still in the way.
    bool flush();
    // The same write of the values as they are now, done on a background thread so the caller
    // does not wait for the disk. Any later flush or write waits for it first, so files land in
    // order; a failed write leaves the values in memory for the next one.
    void flushInBackground();

    const std::string& path() const { return path_; }
    const std::string& damagedFileKeptAs() const { return damagedAs_; }
    // The damaged file could not be moved aside and is still at `path` (nothing is written).
    bool damagedInPlace() const { return damagedInPlace_; }
    // The damaged file was refused for its size.
    bool damagedTooLarge() const { return tooLarge_; }
    // Something other than a file (a folder) stands at `path`: nothing can be written.
    bool blocked() const { return blocked_; }

  private:
    using Value = std::variant<bool, int32_t, int64_t>;
    void load();
    // The file's text, or nothing while a damaged file that cannot be moved aside is in the way.
    std::optional<std::string> textToWrite();
    void waitForWrite();
    std::string path_;
    std::map<std::string, Value> values_;
    std::string damagedAs_;
    bool damagedInPlace_ = false;  // damaged file still at `path_` (moving it aside failed)
    bool tooLarge_ = false;
    bool blocked_ = false;
    std::future<bool> writing_;
};

}  // namespace engine
