// Start-up: a whole one-frame headless run of the game (launch, sheets, scene, first frame, save
// and exit), with a fresh data directory and with a 1000-floor save. Wall time and the process's
// peak memory; the first frame comes before both ends.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BigTower.h"
#include "engine/base/AutoreleasePool.h"
#include "model/SaveFile.h"

namespace {

// Runs the game once; false when it could not be started or failed.
bool runGame(const std::string& dataDir, double& seconds, double& peakMb) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(TOWER_APP, TOWER_APP, "--headless", "--frames", "1", "--data-dir", dataDir.c_str(), "--assets",
              TOWER_ASSET_DIR, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peakMb = usage.ru_maxrss / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartUp(benchmark::State& state) {
    const bool bigSave = state.range(0) != 0;
    std::string tmpl = (std::filesystem::temp_directory_path() / "tower-startup-XXXXXX").string();
    const std::string dir = mkdtemp(tmpl.data()) ? tmpl : std::string(".");
    std::string savedSave;
    if (bigSave) {
        engine::AutoreleasePool pool;
        savedSave = SaveFile::serialize(*bigtower::build());
    }
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        std::filesystem::create_directories(dir, ec);
        if (bigSave) {
            std::FILE* f = std::fopen((dir + "/" + SaveFile::kFileName).c_str(), "wb");
            if (f) std::fwrite(savedSave.data(), 1, savedSave.size(), f), std::fclose(f);
        }
        state.ResumeTiming();
        double seconds = 0, mb = 0;
        if (!runGame(dir, seconds, mb)) state.SkipWithError("the game failed");
        state.SetIterationTime(seconds);
        peak = std::max(peak, mb);
    }
    state.counters["peak_MB"] = peak;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace

// Argument: 0 fresh data directory, 1 a 1000-floor save.
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
