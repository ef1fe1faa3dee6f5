/*
 * Locates the data folder relative to the running program, with the caller's path as the fallback.
 */
#include "app/InstallLayout.h"

#include <SDL_filesystem.h>
#include <SDL_stdinc.h>

#include <filesystem>
#include <memory>

std::string InstallLayout::assetDir(const std::string& builtIn) {
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    if (!base) return builtIn;
    // Resolved as text, without touching the disk: /usr/bin/../share/tower becomes
    // /usr/share/tower.
    const std::filesystem::path installed =
        (std::filesystem::path(base.get()) / ".." / "share" / "tower").lexically_normal();
    std::error_code ec;
    // With `ec` a missing folder gives false instead of throwing.
    if (std::filesystem::is_regular_file(installed / "fonts.json", ec)) return installed.string();
    return builtIn;
}
