#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Where the game reads resources from and writes its files to. Set up once by the shell.
class FileUtils {
  public:
    static FileUtils& instance();

    // Directory for saves and settings; created on demand. Always ends without a slash.
    void setWritablePath(const std::string& dir);
    const std::string& getWritablePath() const { return writablePath_; }
    std::string writableFile(const std::string& name) const;
    // Empty when the writable directory exists (or could be made) and takes new files; otherwise
    // why not, so the shell can say so before the game plays without saving.
    std::string writableProblem() const;

    // Resource lookup: the first search path holding `name` wins.
    void setSearchPaths(std::vector<std::string> paths) {
        searchPaths_ = std::move(paths);
        ++searchPathsVersion_;
    }
    void addSearchPath(const std::string& path) {
        searchPaths_.push_back(path);
        ++searchPathsVersion_;
    }
    // Changes whenever the search paths do, so a cache of lookups knows when to forget them.
    unsigned getSearchPathsVersion() const { return searchPathsVersion_; }
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    // Full path of a resource, or empty when no search path holds it. Absolute names pass through
    // when they exist.
    std::string fullPathForFilename(const std::string& name) const;

    static bool isFileExist(const std::string& path);
    static std::optional<std::string> readFile(const std::string& path);
    // A whole regular file of at most `maxBytes`. `tooLarge` (optional) tells a refused size apart
    // from a missing or unreadable file; untrusted files are never read beyond their limit.
    static std::optional<std::string> readFile(const std::string& path, uint64_t maxBytes, bool* tooLarge);
    // Something other than a regular file stands at `path` (a folder, a device): it can neither be
    // read nor replaced by a file.
    static bool isBlockedPath(const std::string& path);
    // Reads a resource found through the search paths.
    std::optional<std::string> readResource(const std::string& name) const;

  private:
    std::string writablePath_ = ".";
    std::vector<std::string> searchPaths_;
    unsigned searchPathsVersion_ = 0;
};

}  // namespace engine
