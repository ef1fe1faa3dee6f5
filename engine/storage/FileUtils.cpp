/*
 * Finds resources by trying an ordered list of directories, reads files whole, and prepares the
 * one directory the program writes to. Lookups and reads report failure as an empty string or an
 * empty optional, so callers must test the result. A resource read is the lookup followed by the
 * read without a size limit.
 */
#include "engine/storage/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

void FileUtils::setWritablePath(const std::string& dir) {
    // Trailing slashes go because writableFile adds its own: "saves//" becomes "saves". A lone "/"
    // is kept, and an empty name means the current directory.
    std::string d = dir;
    while (d.size() > 1 && d.back() == '/') d.pop_back();
    writablePath_ = d.empty() ? "." : d;
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
}

std::string FileUtils::writableFile(const std::string& name) const {
    // The directory may have vanished since it was set, so it is made again on each call. An error
    // is dropped here and shows when the caller opens the returned path.
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
    return writablePath_ + "/" + name;
}

std::string FileUtils::writableProblem() const {
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
    if (!fs::is_directory(writablePath_)) return ec ? ec.message() : "not a directory";
    // Only a real write shows whether files can be stored, so one byte is written and removed
    // again. The byte is buffered and may reach the disk only in fclose, so a full disk can show
    // up there; that result counts too.
    const std::string probe = writablePath_ + "/.write-probe";
    std::FILE* f = std::fopen(probe.c_str(), "wb");
    if (!f) return std::strerror(errno);
    const bool written = std::fputc('x', f) != EOF;
    const bool closed = std::fclose(f) == 0;
    // Taken before std::remove, which may overwrite errno.
    const int err = errno;
    std::remove(probe.c_str());
    if (!written || !closed) return std::strerror(err);
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return {};
    if (name.front() == '/') return isFileExist(name) ? name : std::string();
    for (const auto& dir : searchPaths_) {
        // An empty search path uses the name as it is; joining it with a slash would turn "a.png"
        // into the absolute "/a.png".
        std::string p = dir.empty() ? name : dir + "/" + name;
        if (isFileExist(p)) return p;
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

std::optional<std::string> FileUtils::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

std::optional<std::string> FileUtils::readFile(const std::string& path, uint64_t maxBytes, bool* tooLarge) {
    if (tooLarge) *tooLarge = false;
    std::error_code ec;
    // Folders, devices and pipes are turned away before their size is asked for, as it would say
    // nothing about what can be read.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    const uintmax_t size = fs::file_size(path, ec);
    if (ec) return std::nullopt;
    if (size > maxBytes) {
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(size));
    // A file that shrank since it was measured delivers fewer bytes, so the unread zeros are cut
    // off. The short read has also ended the stream, which makes the peek below report the end.
    text.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    // A file that grew since it was measured is read only up to its limit.
    if (in.peek() != std::char_traits<char>::eof()) {
        if (tooLarge) *tooLarge = true;
        return std::nullopt;
    }
    return text;
}

bool FileUtils::isBlockedPath(const std::string& path) {
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    // A path where nothing exists is not blocked, since a file can still be created there. Links
    // are followed, so a link to a folder is blocked.
    return fs::exists(st) && !fs::is_regular_file(st);
}

std::optional<std::string> FileUtils::readResource(const std::string& name) const {
    std::string p = fullPathForFilename(name);
    if (p.empty()) return std::nullopt;
    return readFile(p);
}

}  // namespace engine
