// Copies the hand-written name lists next to the pictures, where the game looks them up.
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/artgen/Generators.h"

namespace artgen {

bool copyNameLists(const std::string& from, const std::string& dir) {
    bool ok = true;
    for (const char* name : {"male.txt", "female.txt", "lastname.txt", "male_zh_CN.txt", "female_zh_CN.txt",
                             "lastname_zh_CN.txt"}) {
        std::error_code ec;
        std::filesystem::copy_file(from + "/" + name, dir + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "artgen: cannot copy %s: %s\n", name, ec.message().c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace artgen
