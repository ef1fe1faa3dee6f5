#pragma once

#include <cstdint>
#include <string>

namespace engine {
class SettingsStore;
}

namespace store {

// A random id made on this device the first time it is needed and kept in the settings store.
// It is the only identity the game hands out; no hardware identifier is ever read.
class InstallId {
  public:
    explicit InstallId(engine::SettingsStore& settings);

    // The id as 32 hex digits (made and stored on first use).
    std::string id();
    // Salted SHA-256 of the id, shortened to 16 hex digits: what "deviceidhash" answers.
    std::string hashed();

  private:
    engine::SettingsStore& settings_;
};

}  // namespace store
