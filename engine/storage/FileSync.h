#pragma once

namespace engine {

// Makes a finished change in the writable directory last beyond the process. On the desktop the
// write itself did that (fsync); in the browser the files live in memory and are copied to the
// page's persistent storage after each change, in the background.
class FileSync {
  public:
    static void changed();
};

}  // namespace engine
