/*
 * Keeps a 128-bit random identifier as two 64-bit halves under separate settings keys, and derives
 * a shorter salted hash from it. hashed() goes through id(), so asking for either one creates and
 * stores the halves when they are missing.
 */
#include "store/InstallId.h"

#include <cstdio>

#include "engine/base/Random.h"
#include "engine/storage/SettingsStore.h"
#include "store/Sha256.h"

namespace store {

namespace {
const char* const kHighKey = "storeInstallIdHigh";
const char* const kLowKey = "storeInstallIdLow";
const char* const kSalt = "tower-install-id-v1:";

int64_t draw64() {
    const uint64_t hi = engine::Random::next();
    const uint64_t lo = engine::Random::next();
    return static_cast<int64_t>((hi << 32) | lo);
}
}  // namespace

InstallId::InstallId(engine::SettingsStore& settings) : settings_(settings) {}

std::string InstallId::id() {
    // If either half is missing both are drawn again, so an old half is never paired with a new
    // one.
    if (!settings_.hasKey(kHighKey) || !settings_.hasKey(kLowKey)) {
        settings_.setInt64ForKey(kHighKey, draw64());
        settings_.setInt64ForKey(kLowKey, draw64());
        settings_.flush();
    }
    // Two groups of 16 digits plus the terminator take 33 bytes. Zero padding keeps the length
    // fixed: a half of 255 prints as 00000000000000ff.
    char buf[33];
    std::snprintf(buf, sizeof buf, "%016llx%016llx",
                  static_cast<unsigned long long>(settings_.getInt64ForKey(kHighKey)),
                  static_cast<unsigned long long>(settings_.getInt64ForKey(kLowKey)));
    return buf;
}

std::string InstallId::hashed() {
    return sha256Hex(kSalt + id()).substr(0, 16);
}

}  // namespace store
