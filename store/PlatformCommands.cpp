/*
 * Looks a command up by name, runs its handler and hands back the answer if one is wanted.
 */
#include "store/PlatformCommands.h"

namespace store {

bool PlatformCommands::run(const std::string& name, std::string* answer) const {
    auto it = handlers_.find(name);
    if (it == handlers_.end()) return false;
    // The handler runs even when answer is null, so its side effects still happen.
    std::string out = it->second();
    if (answer) *answer = std::move(out);
    return true;
}

}  // namespace store
