#pragma once

// A test with a save file of its own: a fresh folder per test (named after the suite's prefix, the
// process and the test), the save's path in it, and the save reader's report cleared before and after.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "engine/base/AutoreleasePool.h"
#include "model/SaveFile.h"

class SaveFolderTest : public testing::Test {
  protected:
    explicit SaveFolderTest(std::string prefix) : prefix_(std::move(prefix)) {}
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               (prefix_ + "_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        path_ = (dir_ / SaveFile::kFileName).string();
        SaveFile::clearLoadReport();
    }
    void TearDown() override {
        SaveFile::clearLoadReport();
        std::filesystem::remove_all(dir_);
    }
    engine::AutoreleasePool pool_;
    std::filesystem::path dir_;
    std::string path_;

  private:
    std::string prefix_;
};
