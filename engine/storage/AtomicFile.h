#pragma once

#include <string>

namespace engine {

// Crash-safe file replacement: the data goes to "<path>.tmp", is flushed to disk, then renamed
// over `path`. A failure at any step leaves the previous file untouched.
class AtomicFile {
  public:
    // Returns false (and removes the temporary file) when any step failed; `error` then holds
    // the errno of the step that failed.
    static bool write(const std::string& path, const std::string& data, int* error = nullptr);
    // Moves a damaged file out of the way as "<path>.damaged-<n>" and returns the new name
    // (empty when nothing could be moved).
    static std::string keepAside(const std::string& path);
};

}  // namespace engine
