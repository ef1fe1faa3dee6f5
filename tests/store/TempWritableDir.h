#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"

// Points the writable directory at a fresh empty directory for one test, and removes it after.
class TempWritableDir {
  public:
    TempWritableDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tower-store-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data()) ? tmpl : std::string();
        engine::FileUtils::instance().setWritablePath(dir_);
        engine::SettingsStore::resetShared();
    }
    ~TempWritableDir() {
        engine::SettingsStore::resetShared();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::string& path() const { return dir_; }
    std::string file(const std::string& name) const { return dir_ + "/" + name; }

  private:
    std::string dir_;
};
