// fonts.json: the font names the game asks for, mapped to free fonts of the system.
#include <cstdio>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/artgen/Generators.h"

namespace artgen {

bool writeFontMap(const std::string& dir) {
    const std::string comic = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";
    const std::string bebas = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf";
    const std::string lobster = "/usr/share/fonts/opentype/lobster/lobster.otf";
    const std::string openSans = "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf";
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    const std::string cjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
    auto face = [](const std::string& file, int index = 0) {
        return nlohmann::json{{"file", file}, {"index", index}};
    };
    nlohmann::json map = {
        {"UbuntuTitling-Bold.ttf", face(comic)},  // titles, names and button texts: friendly rounded bold
        {"faktos.ttf", face(bebas)},              // counters and floor numbers: condensed digits
        {"Faktos", face(bebas)},
        {"showg.ttf", face(lobster)},                 // display words: "BEST", "Bonus", "ON"/"OFF"
        {"Frutiger_CE_65_Bold.ttf", face(openSans)},  // body text: product names
        {"default", face(dejavu)},
        {"cjk", face(cjk, 2)},  // Noto Sans CJK SC
    };
    std::ofstream out(dir + "/fonts.json");
    out << map.dump(2) << "\n";
    if (!out) std::fprintf(stderr, "artgen: cannot write %s/fonts.json\n", dir.c_str());
    return bool(out);
}

}  // namespace artgen
