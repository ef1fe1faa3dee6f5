/*
 * Offers files for download and asks for files, through the Exchange if one is set, else through
 * the page under Emscripten. pickFile stores its callback in a single slot, deliver puts the
 * answer beside it, and dispatchDelivered hands the answer to the callback. The callback therefore
 * runs inside dispatchDelivered, not when the file arrives.
 */
#include "engine/platform/FileTransfer.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <utility>

namespace engine {

namespace {
struct Slot {
    FileTransfer::Picked waiting;
    // Separate from contents, because a failed read also counts as an answer and has none.
    bool arrived = false;
    std::optional<std::string> contents;
};
Slot& slot() {
    static Slot s;
    return s;
}
std::optional<FileTransfer::Exchange>& exchange() {
    static std::optional<FileTransfer::Exchange> e;
    return e;
}
}  // namespace

void FileTransfer::setExchange(std::optional<Exchange> e) {
    exchange() = std::move(e);
}

bool FileTransfer::available() {
    if (exchange()) return true;
#ifdef __EMSCRIPTEN__
    return true;
#else
    return false;
#endif
}

bool FileTransfer::offerDownload(const std::string& name, const std::string& data) {
    if (exchange()) return exchange()->offer && exchange()->offer(name, data);
#ifdef __EMSCRIPTEN__
    // slice copies the bytes, so the page's array does not depend on data after the call.
    return EM_ASM_INT(
               { return Module["engineOfferDownload"](UTF8ToString($0), HEAPU8.slice($1, $1 + $2)) ? 1 : 0; },
               name.c_str(), data.data(), (int)data.size()) != 0;
#else
    (void)name;
    (void)data;
    return false;
#endif
}

void FileTransfer::pickFile(uint64_t maxBytes, Picked done) {
    Slot& s = slot();
    s.waiting = std::move(done);
    // Drops an answer not yet dispatched, which would otherwise go to the new callback.
    s.arrived = false;
    s.contents.reset();
    if (exchange()) {
        if (exchange()->pick) exchange()->pick();
        return;
    }
#ifdef __EMSCRIPTEN__
    EM_ASM({ Module["enginePickFile"]($0); }, (double)maxBytes);
#else
    (void)maxBytes;
#endif
}

void FileTransfer::deliver(std::optional<std::string> contents) {
    Slot& s = slot();
    if (!s.waiting) return;
    s.arrived = true;
    s.contents = std::move(contents);
}

void FileTransfer::dispatchDelivered() {
    Slot& s = slot();
    if (!s.arrived) return;
    Picked done = std::move(s.waiting);
    std::optional<std::string> contents = std::move(s.contents);
    // Emptied before the call, so that done may itself call pickFile without its new request being
    // wiped.
    s = Slot{};
    if (done) done(std::move(contents));
}

}  // namespace engine

#ifdef __EMSCRIPTEN__
// The page read the picked file into the heap (`size` < 0: it could not, or it is too large).
extern "C" EMSCRIPTEN_KEEPALIVE void engine_file_picked(const char* data, int size) {
    if (size < 0 || !data)
        engine::FileTransfer::deliver(std::nullopt);
    else
        engine::FileTransfer::deliver(std::string(data, (size_t)size));
}
#endif
