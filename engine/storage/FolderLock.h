#pragma once

#include <string>

namespace engine {

// One process at a time per data folder: an advisory lock on a lock file in the folder, held
// until the process ends. The kernel drops the lock when the process dies, so a crash never
// leaves a stale lock behind.
class FolderLock {
  public:
    enum class Result { Taken, HeldElsewhere, Failed };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    static constexpr const char* kFileName = ".lock";

    // Tries to take the lock of `folder` without waiting. Failed leaves the reason in `error()`.
    Result take(const std::string& folder);
    void release();
    bool held() const { return fd_ >= 0; }
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace engine
