#include "engine/storage/FileSync.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void FileSync::changed() {
#ifdef __EMSCRIPTEN__
    // The page's script copies the writable directory to IndexedDB (one sync at a time; changes
    // made meanwhile are carried by a follow-up sync).
    EM_ASM({
        if (Module["engineSyncFiles"]) Module["engineSyncFiles"]();
    });
#endif
}

}  // namespace engine
