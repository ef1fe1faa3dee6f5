/*
 * Keeps typed values in memory, read from a JSON file at construction and written back only when a
 * flush is asked for. Both kinds of flush wait for a running background write, turn the values
 * into text, and hand that to AtomicFile, so writes from one store never overlap. A damaged file
 * is moved aside on load; while that fails, no text is produced and nothing is written.
 */
#include "engine/storage/SettingsStore.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/JsonLimits.h"

namespace engine {

namespace {
std::unique_ptr<SettingsStore>& sharedSlot() {
    static std::unique_ptr<SettingsStore> slot;
    return slot;
}
}  // namespace

SettingsStore& SettingsStore::shared() {
    auto& slot = sharedSlot();
    // The path is fixed on the first call, so the writable directory has to be set before it.
    if (!slot) slot = std::make_unique<SettingsStore>(FileUtils::instance().writableFile("settings.json"));
    return *slot;
}

// Destroying the store waits for its background write, so the next load sees the finished file.
// Values not flushed are lost, and references from an earlier shared() become invalid.
void SettingsStore::resetShared() {
    sharedSlot().reset();
}

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {
    load();
}

SettingsStore::~SettingsStore() {
    waitForWrite();
}

void SettingsStore::waitForWrite() {
    // get() leaves the future invalid, so a second wait returns at once. Whether the write
    // succeeded is not passed on.
    if (writing_.valid()) writing_.get();
}

void SettingsStore::load() {
    if (FileUtils::isBlockedPath(path_)) {
        // Returns before the damage handling, because keepAside would rename a folder as readily
        // as a file.
        blocked_ = true;
        return;
    }
    if (!FileUtils::isFileExist(path_)) return;
    auto text = FileUtils::readFile(path_, JsonLimits::kMaxSmallFileBytes, &tooLarge_);
    // Depth is checked before the parser sees the text, and the parser is told not to throw.
    // Unreadable, too deep and malformed files all end as a value that is not an object, so the
    // one test below catches them.
    nlohmann::json doc = text && JsonLimits::nestingWithin(*text)
                             ? nlohmann::json::parse(*text, nullptr, false)
                             : nlohmann::json();
    if (!doc.is_object()) {
        damagedAs_ = AtomicFile::keepAside(path_);
        damagedInPlace_ = damagedAs_.empty();
        return;
    }
    // Each entry is {"b": bool} / {"i": int32} / {"l": int64}; anything else is skipped.
    for (auto& [key, v] : doc.items()) {
        if (!v.is_object() || v.size() != 1) continue;
        // The tag preserves the type between runs: {"i": 5} returns as int32 and {"l": 5} as
        // int64, though the number is the same.
        auto it = v.begin();
        if (it.key() == "b" && it->is_boolean()) {
            values_[key] = it->get<bool>();
        } else if (it.key() == "i" && it->is_number_integer()) {
            int64_t n = it->get<int64_t>();
            // A number out of range is skipped rather than cut down: 3000000000 under "i" leaves
            // the key unset, and getters give their default.
            if (n >= INT32_MIN && n <= INT32_MAX) values_[key] = static_cast<int32_t>(n);
        } else if (it.key() == "l" && it->is_number_integer()) {
            values_[key] = it->get<int64_t>();
        }
    }
}

bool SettingsStore::getBoolForKey(const std::string& key, bool def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    return def;
}

int32_t SettingsStore::getIntegerForKey(const std::string& key, int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* i = std::get_if<int32_t>(&it->second)) return *i;
    return def;
}

int64_t SettingsStore::getInt64ForKey(const std::string& key, int64_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* l = std::get_if<int64_t>(&it->second)) return *l;
    // An int32 widens without loss, so it is accepted here. The reverse does not hold:
    // getIntegerForKey gives its default for a value stored as int64, however small.
    if (auto* i = std::get_if<int32_t>(&it->second)) return *i;
    return def;
}

void SettingsStore::setBoolForKey(const std::string& key, bool v) {
    // The new value replaces the old type as well, so a key that held an int32 now gives the
    // default through getIntegerForKey.
    values_[key] = v;
}
void SettingsStore::setIntegerForKey(const std::string& key, int32_t v) {
    values_[key] = v;
}
void SettingsStore::setInt64ForKey(const std::string& key, int64_t v) {
    values_[key] = v;
}

bool SettingsStore::flush() {
    waitForWrite();
    std::optional<std::string> text = textToWrite();
    return text && AtomicFile::write(path_, *text);
}

void SettingsStore::flushInBackground() {
    waitForWrite();
    std::optional<std::string> text = textToWrite();
    if (!text) return;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    AtomicFile::write(path_, *text);  // no threads in the browser build
#else
    // The task owns copies of the path and text, so setters may change the values while it runs.
    // The future must be kept: destroying one from std::async waits for the task, which would make
    // the caller wait for the disk.
    writing_ = std::async(std::launch::async,
                          [path = path_, text = std::move(*text)] { return AtomicFile::write(path, text); });
#endif
}

std::optional<std::string> SettingsStore::textToWrite() {
    if (damagedInPlace_) {
        // The damaged file could not be moved aside when it was read: try again, and never
        // replace it while it is the only copy.
        damagedAs_ = AtomicFile::keepAside(path_);
        // keepAside also returns an empty name when the file has gone meanwhile. Then there is
        // nothing left to preserve, and writing may resume.
        if (damagedAs_.empty() && FileUtils::isFileExist(path_)) return std::nullopt;
        damagedInPlace_ = false;
    }
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, v] : values_) {
        if (auto* b = std::get_if<bool>(&v))
            doc[key] = {{"b", *b}};
        else if (auto* i = std::get_if<int32_t>(&v))
            doc[key] = {{"i", *i}};
        else
            doc[key] = {{"l", std::get<int64_t>(v)}};
    }
    return doc.dump(2);
}

}  // namespace engine
