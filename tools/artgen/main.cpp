// artgen: draws every picture, sound, font map and name list the game loads, into one directory.
//   artgen --out <dir> --lists <dir with the name lists> [--contact-sheet <file.png>]
//   artgen --icons <dir> --icon-name <name>   only the application icon, in a hicolor tree
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "tools/artgen/AppIcons.h"
#include "tools/artgen/Generators.h"
#include "tools/artgen/Sink.h"

// A non-empty --icons selects the icon-only branch, which returns before out is checked, so --out
// has no effect beside it. The exit code is 2 for a bad command line, 1 when start-up, the output
// directory or a writer fails, and 0 otherwise.
int main(int argc, char** argv) {
    std::string out, lists, contact, icons, iconName;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // The i + 1 < argc test keeps ++i inside argv. An option standing last fails it and ends
        // in the usage message, just like an unknown word.
        if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--lists" && i + 1 < argc)
            lists = argv[++i];
        else if (a == "--contact-sheet" && i + 1 < argc)
            contact = argv[++i];
        else if (a == "--icons" && i + 1 < argc)
            icons = argv[++i];
        else if (a == "--icon-name" && i + 1 < argc)
            iconName = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: artgen --out <dir> --lists <dir> [--contact-sheet <file.png>]\n"
                         "       artgen --icons <dir> --icon-name <name>\n");
            return 2;
        }
    }
    if (!icons.empty()) {
        if (iconName.empty()) {
            std::fprintf(stderr, "artgen: --icons needs --icon-name\n");
            return 2;
        }
        // IMG_Init returns a mask of the formats it could load, so the PNG bit is tested instead
        // of comparing with zero.
        if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            std::fprintf(stderr, "artgen: SDL start-up failed: %s\n", SDL_GetError());
            return 1;
        }
        const bool ok = artgen::writeAppIcons(icons, iconName);
        IMG_Quit();
        SDL_Quit();
        return ok ? 0 : 1;
    }
    if (out.empty()) {
        std::fprintf(stderr, "artgen: --out is required\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    // create_directories also returns false when the directory already exists, so only ec tells a
    // real failure.
    if (ec) {
        std::fprintf(stderr, "artgen: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        std::fprintf(stderr, "artgen: SDL start-up failed: %s\n", SDL_GetError());
        return 1;
    }

    artgen::Sink sink(out, !contact.empty());
    artgen::drawEffectSheets(sink);
    artgen::drawProductSheet(sink);
    artgen::drawFloorSheets(sink);
    artgen::drawPeopleSheets(sink);
    artgen::drawTaxiSheet(sink);
    artgen::drawUiSheet(sink);
    artgen::drawBackgroundSheet(sink);
    sink.finish();
    artgen::drawLooseFiles(sink);
    // Read after the loose files are drawn, so that their failures count as well.
    bool ok = sink.ok();
    // The call stands left of && so that it runs even when ok is already false; the other way
    // round, one failure would skip the writers after it.
    ok = artgen::writeSounds(out) && ok;
    ok = artgen::writeFontMap(out) && ok;
    if (!lists.empty()) ok = artgen::copyNameLists(lists, out) && ok;
    if (!contact.empty()) ok = artgen::writeContactSheet(sink, contact) && ok;
    ok = artgen::drawWebIcons(out + "/web-icons") && ok;

    IMG_Quit();
    SDL_Quit();
    return ok ? 0 : 1;
}
