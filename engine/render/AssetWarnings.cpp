/*
 * Keeps one process-wide set of reported names and a printed count, which warnOnce updates and
 * reset clears, leaving the mute setting alone.
 */
#include "engine/render/AssetWarnings.h"

#include <cstdio>
#include <set>

namespace engine {

namespace {
std::set<std::string>& seen() {
    static auto* s = new std::set<std::string>();
    return *s;
}
int printed = 0;
bool muted = false;
}  // namespace

bool AssetWarnings::warnOnce(const std::string& name, const std::string& what) {
    // The name is recorded before the mute check, so one first reported while muted stays silent
    // after unmuting, until reset.
    if (!seen().insert(name).second) return false;
    if (muted) return false;
    ++printed;
    std::fprintf(stderr, "tower: %s: %s\n", name.c_str(), what.c_str());
    return true;
}

int AssetWarnings::count() {
    return printed;
}

void AssetWarnings::setMuted(bool m) {
    muted = m;
}

void AssetWarnings::reset() {
    seen().clear();
    printed = 0;
}

}  // namespace engine
