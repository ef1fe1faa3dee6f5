#pragma once

#include <string>

namespace engine {

// A missing or broken asset is reported once per name on stderr, then drawn as nothing.
class AssetWarnings {
  public:
    // Returns true when this call printed (the first time for `name`).
    static bool warnOnce(const std::string& name, const std::string& what);
    static int count();  // warnings printed so far
    static void reset();
    // While muted nothing is printed (the shell has already said the whole folder is missing).
    static void setMuted(bool muted);
};

}  // namespace engine
