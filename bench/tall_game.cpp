// A tall tower against a short one, each a whole headless run of the game as the player starts
// it, run in pairs so that both halves see the same machine:
//   BM_Frames300   300 frames drawn, a 1000-floor save and a 10-floor save of the same fill
//                  (bigtower::build: five residents in every apartment, three workers a shop);
//   BM_FastHour    --fast 216 000 frames (an hour of play), the 1000-floor save and a fresh tower.
// Counters: the median wall time of each half in ms and their ratio (tall / short).
// bench/tall_game.sh runs it pinned to two CPUs; BENCH_TOWER=path runs another build of the game.
// BENCH_SAVE_TO=dir with --benchmark_filter=Save only writes the 1000-floor save (BENCH_FLOORS=n:
// n floors) into dir, to run or look at the tall tower by hand: tower --data-dir dir.
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BigTower.h"
#include "engine/base/AutoreleasePool.h"
#include "model/SaveFile.h"

namespace {

// Runs the game on `dataDir` with these options; the wall seconds, or -1 when it failed.
double runGame(const std::string& dataDir, const std::vector<std::string>& options) {
    const char* other = std::getenv("BENCH_TOWER");
    const std::string app = other && *other ? other : TOWER_APP;
    std::vector<std::string> args = {app, "--headless", "--data-dir", dataDir, "--assets", TOWER_ASSET_DIR};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execv(app.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

// Puts `text` into `dir` as the game's save file.
void writeSave(const std::string& dir, const std::string& text) {
    if (std::FILE* f = std::fopen((dir + "/" + SaveFile::kFileName).c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

// A data directory holding a save of `floors` floors (none: a fresh tower), made again before
// every run so that no run sees what the one before saved.
struct DataDir {
    std::string path;
    std::string save;
    explicit DataDir(int floors) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tower-tall-XXXXXX").string();
        path = mkdtemp(tmpl.data()) ? tmpl : std::string(".");
        if (floors > 0) {
            engine::AutoreleasePool pool;
            save = SaveFile::serialize(*bigtower::build(floors));
        }
    }
    ~DataDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    const std::string& fresh() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        std::filesystem::create_directories(path, ec);
        if (!save.empty()) writeSave(path, save);
        return path;
    }
};

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void pairedRuns(benchmark::State& state, int tallFloors, int shortFloors,
                const std::vector<std::string>& options) {
    DataDir tall(tallFloors), small(shortFloors);
    std::vector<double> tallMs, shortMs;
    for (auto _ : state) {
        const double a = runGame(small.fresh(), options);
        const double b = runGame(tall.fresh(), options);
        if (a < 0 || b < 0) {
            state.SkipWithError("the game failed");
            break;
        }
        shortMs.push_back(a * 1000);
        tallMs.push_back(b * 1000);
        state.SetIterationTime(a + b);
    }
    const double t = median(tallMs), s = median(shortMs);
    state.counters["tall_ms"] = t;
    state.counters["short_ms"] = s;
    state.counters["ratio"] = s > 0 ? t / s : 0;
}

void BM_Frames300(benchmark::State& state) {
    pairedRuns(state, 1000, 10, {"--frames", "300"});
}

void BM_FastHour(benchmark::State& state) {
    pairedRuns(state, 1000, 0, {"--fast", "--frames", "216000"});
}

void BM_SaveTallTower(benchmark::State& state) {
    const char* dir = std::getenv("BENCH_SAVE_TO");
    if (!dir || !*dir) {
        state.SkipWithError("set BENCH_SAVE_TO to a folder");
        return;
    }
    const char* floors = std::getenv("BENCH_FLOORS");
    DataDir tall(floors && *floors ? std::atoi(floors) : 1000);
    for (auto _ : state) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        writeSave(dir, tall.save);
    }
}

}  // namespace

BENCHMARK(BM_SaveTallTower)->Iterations(1);
BENCHMARK(BM_Frames300)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);
BENCHMARK(BM_FastHour)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);
