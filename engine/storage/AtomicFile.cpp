/*
 * Replaces files by way of a temporary neighbour, and moves damaged files to a free numbered name.
 * A write syncs the data before the rename and the directory after it; both operations report
 * success to FileSync. The temporary name depends on the path alone, so two writes to one path
 * must not overlap.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/storage/FileSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

namespace engine {

namespace {
bool writeAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        // One call may take only part of the data: if 4 of 10 bytes went out, the next round
        // offers the other 6. A signal before any byte was written just repeats the call.
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename is recorded in the directory, so a power cut could undo it until the directory is
// synced too. This is best effort, since the new file is already in place. A bare file name has no
// parent and means the current directory.
void syncDirectoryOf(const std::string& path) {
    std::string dir = std::filesystem::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

bool AtomicFile::write(const std::string& path, const std::string& data, int* error) {
    const std::string tmp = path + ".tmp";
    auto failed = [&] {
        if (error) *error = errno;
        return false;
    };
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failed();
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    // Saved at once because close and remove may change errno; it is put back before failed()
    // reads it.
    int stepError = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        stepError = errno;
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        stepError = errno;
    }
    if (!ok) {
        std::remove(tmp.c_str());
        errno = stepError;
        return failed();
    }
    syncDirectoryOf(path);
    FileSync::changed();
    return true;
}

std::string AtomicFile::keepAside(const std::string& path) {
    std::error_code ec;
    // The first free number is used: with ".damaged-1" present the file becomes ".damaged-2". Once
    // 999 names are taken the file stays where it is.
    for (int n = 1; n < 1000; ++n) {
        std::string aside = path + ".damaged-" + std::to_string(n);
        if (std::filesystem::exists(aside, ec)) continue;
        std::filesystem::rename(path, aside, ec);
        if (ec) return {};
        FileSync::changed();
        return aside;
    }
    return {};
}

}  // namespace engine
