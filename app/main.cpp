// Desktop shell: the only place that reads argv or the environment.
#include "app/GameDelegate.h"
#include "app/InstallLayout.h"
#include "app/StartRefusal.h"
#include "app/TowerBot.h"

#include "engine/backend/sdl/Application.h"
#include "engine/render/AssetWarnings.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/FolderLock.h"
#include "model/SaveFile.h"
#include "scene/GameLayer.h"
#include "scene/TowerApp.h"
#include "scene/StartupReport.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const char* kUsage =
    "usage: tower [options]\n"
    "  --scale N          pixels per point (default 2; the window is 320x480 points)\n"
    "  --headless         draw offscreen, no display or sound device needed\n"
    "  --window WxH       the window's size at start (headless: the screen's shape, e.g.\n"
    "                     390x844 for a phone); a portrait window shows more of the tower\n"
    "  --insets T,R,B,L   keep taps out of these edges of the screen, in points (a phone's\n"
    "                     notch and home bar), for screenshots\n"
    "  --frames N         run N frames, then exit\n"
    "  --screenshot FILE  write the last frame as a PNG\n"
    "  --fast             headless, and with --frames only the last frame is drawn (long runs)\n"
    "  --demo NAME        run a showcase scene instead of the game (kit;\n"
    "                     store0..store3: the store and settings dialog at a page)\n"
    "  --scroll F         start with the tower scrolled to F (0 lobby .. 1 roof), for screenshots\n"
    "  --tap F:X,Y        tap the point X,Y (points from the bottom left) at frame F; repeatable\n"
    "  --press F:X,Y      put a finger down at X,Y at frame F (held until --release); repeatable\n"
    "  --release F:X,Y    lift the finger at X,Y at frame F; repeatable\n"
    "  --type F:TEXT      type TEXT at frame F (\\b Backspace, \\n Return); repeatable\n"
    "  --print-frames     print each frame's number on stdout as it begins (to time scripts)\n"
    "  --bot              headless: a player plays the game by taps and keys, checking the\n"
    "                     world after every tick; prints a summary, fails on a broken rule\n"
    "  --hours H          with --bot: hours of play (default 1; the clock is simulated)\n"
    "  --seed S           with --bot: seed of the game's and the bot's random draws (default 1)\n"
    "  --shots DIR        with --bot: a PNG of each dialog and page and of the tower each hour\n"
    "  --data-dir DIR     where saves and settings go (default $XDG_DATA_HOME/tower;\n"
    "                     with --bot a fresh temporary directory)\n"
    "  --assets DIR       where the game's pictures, sounds and fonts are\n"
    "  --help             show this\n";

// An unset variable and an empty one look the same to the callers: both give an empty string.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// XDG_DATA_HOME counts only when it is an absolute path. Otherwise HOME=/home/u gives
// /home/u/.local/share/tower, and without HOME the path starts at the current directory.
std::string defaultDataDir() {
    std::string xdg = env("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/tower";
    std::string home = env("HOME");
    return (home.empty() ? std::string(".") : home) + "/.local/share/tower";
}

// A finite number and nothing else ("nan" and "inf" are numbers to strtod, not to us).
bool parseNumber(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    // strtod stops at the first character it cannot use, so "12x" leaves end on the x and is
    // refused. An empty string would leave end on the terminator and pass that test, hence the
    // separate one. The output is written even when the answer is false.
    return !s.empty() && end && *end == '\0' && std::isfinite(out);
}

// "A<sep>B<sep>..." as `count` finite numbers.
bool parseNumbers(const std::string& s, char sep, size_t count, double* out) {
    size_t from = 0;
    for (size_t i = 0; i < count; ++i) {
        // The last field takes all that remains, so surplus fields are refused as well as missing
        // ones: with a count of 2, "1,2,3" splits into "1" and "2,3", and the second is no number.
        const size_t to = i + 1 < count ? s.find(sep, from) : s.size();
        if (to == std::string::npos || !parseNumber(s.substr(from, to - from), out[i])) return false;
        from = to + 1;
    }
    return true;
}

// "F:X,Y" (a tap) or "F:TEXT" (typing, with \b and \n spelled out as two characters).
bool parseScripted(const std::string& value, bool tap, engine::Application::Config::ScriptedInput& out) {
    // Only the first colon divides, so typed text may hold more of them: "5:a:b" types "a:b" at
    // frame 5.
    const size_t colon = value.find(':');
    double frame = 0;
    // The cast drops the fraction, so comparing it with the original refuses part frames: 2.5
    // becomes 2 and differs.
    if (colon == std::string::npos || !parseNumber(value.substr(0, colon), frame) || frame < 0 ||
        frame != (double)(long long)frame)
        return false;
    out.frame = (long long)frame;
    out.tap = tap;
    const std::string rest = value.substr(colon + 1);
    if (tap) {
        const size_t comma = rest.find(',');
        double x = 0, y = 0;
        if (comma == std::string::npos || !parseNumber(rest.substr(0, comma), x) ||
            !parseNumber(rest.substr(comma + 1), y))
            return false;
        out.point = {(float)x, (float)y};
        return true;
    }
    for (size_t i = 0; i < rest.size(); ++i) {
        // Only these two pairs are translated, and the extra step of i skips the letter. A
        // backslash before any other character, or at the very end, is typed as it stands.
        if (rest[i] == '\\' && i + 1 < rest.size() && (rest[i + 1] == 'b' || rest[i + 1] == 'n')) {
            out.text.push_back(rest[++i] == 'b' ? '\b' : '\n');
        } else {
            out.text.push_back(rest[i]);
        }
    }
    return !out.text.empty();
}

}  // namespace

// Reads the options, settles the data folder and takes its lock, then runs the game or the bot.
// Before the game starts, status 2 means a bad option or demo name, 3 a data folder already in
// use, and 1 a missing display or a folder that cannot be made or written.
int main(int argc, char** argv) {
    engine::Application::Config config;
    std::string dataDir = defaultDataDir();
    std::string assets = InstallLayout::assetDir(TOWER_ASSET_DIR);
    std::string demo;
    // Below the accepted range of 0 to 1, so a negative value later means that no scroll was asked
    // for.
    double scroll = -1;
    bool bot = false, dataDirGiven = false;
    TowerBot::Options botOptions;

    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i], value;
        bool hasInline = false;
        // Splits at the first equals sign only, so "--type=5:a=b" keeps "5:a=b" as its value.
        // Arguments without the leading dashes are left whole.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        // Fills value from the inline part or from the next argument. Taking the next one advances
        // i, so the loop does not read it again as an option. It is called only in the branches
        // that take a value, and each of them leaves with status 2 when it fails.
        auto needValue = [&]() -> bool {
            if (!hasInline) {
                if (i + 1 >= argc) {
                    std::fprintf(stderr, "tower: %s needs a value\n%s", arg.c_str(), kUsage);
                    return false;
                }
                value = argv[++i];
            }
            // An empty value would silently mean the current directory or no file at all.
            if (value.empty()) {
                std::fprintf(stderr, "tower: %s needs a value, not an empty one\n%s", arg.c_str(), kUsage);
                return false;
            }
            return true;
        };
        double n = 0;
        // Options take effect from left to right, so the folder printed here is the one from an
        // earlier --assets if there was one, and a bad option before --help is reported first.
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            std::printf("Pictures, sounds and fonts are read from %s unless --assets names another folder.\n",
                        assets.c_str());
            return 0;
        } else if (arg == "--headless") {
            config.headless = true;
        } else if (arg == "--fast") {
            config.headless = true;
            config.fast = true;
        } else if (arg == "--scale") {
            if (!needValue()) return 2;
            if (!parseNumber(value, n) || n < 0.5 || n > 8) {
                std::fprintf(stderr, "tower: --scale wants a number from 0.5 to 8, not '%s'\n",
                             value.c_str());
                return 2;
            }
            config.contentScale = (float)n;
        } else if (arg == "--window") {
            if (!needValue()) return 2;
            double wh[2] = {0, 0};
            // The separator is a small x: "390x844" gives 390 and 844, while "390X844" is refused.
            if (!parseNumbers(value, 'x', 2, wh) || wh[0] < 100 || wh[1] < 100 || wh[0] > 10000 ||
                wh[1] > 10000) {
                std::fprintf(stderr, "tower: --window wants WIDTHxHEIGHT from 100 to 10000, not '%s'\n",
                             value.c_str());
                return 2;
            }
            config.window = {(float)wh[0], (float)wh[1]};
        } else if (arg == "--insets") {
            if (!needValue()) return 2;
            double in[4] = {0, 0, 0, 0};
            // Opposite edges are limited together: top and bottom may take 200 points between
            // them, right and left 100. "47,0,34,0" uses 81 of the 200 and passes.
            if (!parseNumbers(value, ',', 4, in) || in[0] < 0 || in[1] < 0 || in[2] < 0 || in[3] < 0 ||
                in[0] + in[2] > 200 || in[1] + in[3] > 100) {
                std::fprintf(stderr, "tower: --insets wants TOP,RIGHT,BOTTOM,LEFT points, not '%s'\n",
                             value.c_str());
                return 2;
            }
            config.safeArea = engine::EdgeInsets{(float)in[0], (float)in[1], (float)in[2], (float)in[3]};
        } else if (arg == "--frames") {
            if (!needValue()) return 2;
            // Zero is accepted; negative numbers and fractions are not.
            if (!parseNumber(value, n) || n < 0 || n != (double)(long long)n) {
                std::fprintf(stderr, "tower: --frames wants a whole number, not '%s'\n", value.c_str());
                return 2;
            }
            config.frames = (long long)n;
        } else if (arg == "--screenshot") {
            if (!needValue()) return 2;
            config.screenshot = value;
        } else if (arg == "--data-dir") {
            if (!needValue()) return 2;
            dataDir = value;
            dataDirGiven = true;
        } else if (arg == "--demo") {
            if (!needValue()) return 2;
            demo = value;
        } else if (arg == "--scroll") {
            if (!needValue()) return 2;
            if (!parseNumber(value, scroll) || scroll < 0 || scroll > 1) {
                std::fprintf(stderr, "tower: --scroll wants a number from 0 to 1, not '%s'\n", value.c_str());
                return 2;
            }
        } else if (arg == "--tap" || arg == "--type" || arg == "--press" || arg == "--release") {
            if (!needValue()) return 2;
            engine::Application::Config::ScriptedInput step;
            // Everything here but --type carries a point, so this flag chooses both the parser's
            // branch and the wording of the error.
            const bool touch = arg != "--type";
            if (!parseScripted(value, touch, step)) {
                std::fprintf(stderr, "tower: %s wants %s, not '%s'\n", arg.c_str(),
                             touch ? "FRAME:X,Y" : "FRAME:TEXT", value.c_str());
                return 2;
            }
            using Touch = engine::Application::Config::ScriptedInput::Touch;
            // A plain --tap leaves the touch kind at its default; only the two halves of a held
            // touch set it.
            if (arg == "--press") step.touch = Touch::Press;
            if (arg == "--release") step.touch = Touch::Release;
            // Steps are stored in command line order; they are not sorted by frame here.
            config.script.push_back(step);
        } else if (arg == "--print-frames") {
            config.beforeFrame = [](int64_t frame) {
                std::printf("frame %lld\n", static_cast<long long>(frame));
                // Output to a pipe is normally held back in a buffer; flushing lets a waiting
                // script see the number as the frame begins.
                std::fflush(stdout);
                return true;
            };
        } else if (arg == "--bot") {
            bot = true;
            config.headless = true;  // the bot plays offscreen
        } else if (arg == "--hours") {
            if (!needValue()) return 2;
            // The upper limit is 24 * 365 = 8760 hours, a year of play.
            if (!parseNumber(value, n) || n <= 0 || n > 24 * 365) {
                std::fprintf(stderr, "tower: --hours wants a number of hours above 0, not '%s'\n",
                             value.c_str());
                return 2;
            }
            botOptions.hours = n;
        } else if (arg == "--seed") {
            if (!needValue()) return 2;
            if (!parseNumber(value, n) || n < 0 || n != (double)(long long)n) {
                std::fprintf(stderr, "tower: --seed wants a whole number, not '%s'\n", value.c_str());
                return 2;
            }
            botOptions.seed = (uint64_t)n;
        } else if (arg == "--shots") {
            if (!needValue()) return 2;
            botOptions.shotsDir = value;
        } else if (arg == "--assets") {
            if (!needValue()) return 2;
            assets = value;
        } else {
            // Prints the argument as it was given, with any inline value; i still points at it
            // because no value has been taken.
            std::fprintf(stderr, "tower: unknown option '%s'\n%s", argv[i], kUsage);
            return 2;
        }
    }

    // Tested after the whole command line is read, since --headless, --fast or --bot may come
    // last. Any one of the three variables is enough to go on.
    if (!config.headless && env("DISPLAY").empty() && env("WAYLAND_DISPLAY").empty() &&
        env("SDL_VIDEODRIVER").empty()) {
        std::fprintf(stderr,
                     "tower: no display (DISPLAY is not set); start it on a desktop or use --headless\n");
        return 1;
    }

    // A bot game never touches the player's own save.
    std::string tempDir;
    // A folder named with --data-dir is used as given, and tempDir then stays empty, which keeps
    // the clean-up at the end away from it.
    if (bot && !dataDirGiven) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tower-bot-XXXXXX").string();
        // mkdtemp creates the folder and replaces the X's inside tmpl itself, so afterwards tmpl
        // holds the real path.
        if (!mkdtemp(tmpl.data())) {
            std::fprintf(stderr, "tower: cannot make a temporary directory for the bot's game\n");
            return 1;
        }
        dataDir = tempDir = tmpl;
    }

    auto& files = engine::FileUtils::instance();
    // The paths come first: the lock, the write test and the picture lookup below all depend on
    // them.
    files.setWritablePath(dataDir);
    files.setSearchPaths({assets});
    TowerApp::applyLanguage();  // the device's, until the settings are read: a refusal below is in it
    // One game per data folder, taken before anything is written: a second copy would write over
    // the first one's saves. Held until the process ends.
    static engine::FolderLock folderLock;
    // Only a folder held elsewhere stops the start here. The separate status 3 lets a calling
    // script tell this from a folder that cannot be written.
    if (folderLock.take(files.getWritablePath()) == engine::FolderLock::Result::HeldElsewhere) {
        StartRefusal::tell(StartRefusal::alreadyOpenText(files.getWritablePath()), !config.headless);
        return 3;
    }
    if (std::string why = files.writableProblem(); !why.empty()) {
        StartRefusal::tell(StartRefusal::cannotSaveText(files.getWritablePath(), why), !config.headless);
        return 1;
    }
    // Missing pictures do not end the program; a demo skips this test.
    if (demo.empty() && files.fullPathForFilename("allui.json").empty()) {
        // One line instead of a warning per picture; the game says the same on screen.
        std::fprintf(stderr, "tower: %s\n", StartupReport::missingPicturesText(assets).c_str());
        engine::AssetWarnings::setMuted(true);
    }

    if (scroll >= 0) GameLayer::setStartScroll((float)scroll);
    auto game = createGameDelegate(demo);
    // No delegate means the demo name is unknown. This is learned only after the folder checks, so
    // their refusals come before this one.
    if (!game) {
        std::fprintf(stderr, "tower: unknown demo '%s'\n%s", demo.c_str(), kUsage);
        return 2;
    }
    if (!bot) {
        const int status = engine::Application::run(*game, config);
        // The save as the game ended failed: the player has to hear it now, or never.
        if (std::string why = SaveFile::lastWriteProblem(); !why.empty() && demo.empty()) {
            StartRefusal::tell(StartRefusal::lastSaveFailedText(why, files.getWritablePath()),
                               !config.headless);
            // A failed last save turns a successful run into status 1, while a run that already
            // failed keeps its own status. Demos are left out of this.
            return status != 0 ? status : 1;
        }
        return status;
    }

    auto player = std::make_unique<TowerBot>(botOptions);
    // Has to come before the run, which is handed this config.
    player->attach(config);
    int status = engine::Application::run(*game, config);
    // The game is destroyed before the summary is made, so finish can use only what the player
    // kept during the run.
    game.reset();
    const int botStatus = player->finish(stdout);
    player.reset();
    // Set only when this run made the folder itself. Both the game and the player are gone by now,
    // and the error code form keeps a failed removal from throwing, so the exit status still
    // stands.
    if (!tempDir.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempDir, ec);
    }
    // A failure of the run itself outranks the bot's verdict: 0 from the run and 1 from the bot
    // gives 1, but 2 from the run stays 2.
    return status != 0 ? status : botStatus;
}
