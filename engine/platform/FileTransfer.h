#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// Moving a file between the game and the player's own files, where the platform lets the game
// do that itself: in the browser a download and a file picker. Elsewhere it is not offered.
class FileTransfer {
  public:
    // Contents of a picked file; none when it could not be read or is larger than asked for.
    using Picked = std::function<void(std::optional<std::string> contents)>;

    static bool available();
    // Hands `data` to the player as a file called `name`. False where that is not available.
    static bool offerDownload(const std::string& name, const std::string& data);
    // Asks the player for a file. `done` runs in a later frame with what was picked; a file over
    // `maxBytes` is refused by its size, unread. A cancelled picker calls nothing. A newer request
    // replaces an unanswered one.
    static void pickFile(uint64_t maxBytes, Picked done);

    // Stands in for the platform's exchange where it has none (tests): downloads go to `offer`,
    // and `pick` hears of each request for a file, answered through deliver(). Unset: none.
    struct Exchange {
        std::function<bool(const std::string& name, const std::string& data)> offer;
        std::function<void()> pick;
    };
    static void setExchange(std::optional<Exchange> exchange);

    // The platform side: the picked file arrives, and is handed on at the start of a frame.
    static void deliver(std::optional<std::string> contents);
    static void dispatchDelivered();
};

}  // namespace engine
