// Start-up: a whole one-frame headless run of the game (launch, sheets, scene, first frame, save
// and exit), with a fresh data directory and with a 1000-floor save. Wall time and the process's
// peak memory. `first_frame_ms` is the time from starting the process to the end of its first
// draw, taken from a two-frame run that says when its second frame begins.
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
#include <vector>

#include "BigTower.h"
#include "engine/base/AutoreleasePool.h"
#include "model/SaveFile.h"

namespace {

// Runs the game once; false when it could not be started or failed. With `firstFrame` it runs two
// frames and sets that to the seconds until the second one began (the first one drawn).
bool runGame(const std::string& dataDir, double& seconds, double& peakMb, double* firstFrame = nullptr) {
    int out[2] = {-1, -1};
    if (firstFrame && pipe(out) != 0) return false;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (firstFrame) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]), close(out[1]);
        } else {
            std::freopen("/dev/null", "w", stdout);
        }
        std::freopen("/dev/null", "w", stderr);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(TOWER_APP, TOWER_APP, "--headless", "--frames", firstFrame ? "2" : "1", "--data-dir",
              dataDir.c_str(), "--assets", TOWER_ASSET_DIR, firstFrame ? "--print-frames" : nullptr,
              static_cast<char*>(nullptr));
        _exit(127);
    }
    if (firstFrame) {
        close(out[1]);
        *firstFrame = -1;
        std::string seen;
        char buf[256];
        for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
            seen.append(buf, size_t(n));
            if (*firstFrame < 0 && seen.find("frame 1\n") != std::string::npos)
                *firstFrame = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        close(out[0]);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    peakMb = usage.ru_maxrss / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 && (!firstFrame || *firstFrame > 0);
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
    std::vector<double> firstFrames;
    // A fresh data directory, with the big save in it when asked for.
    auto prepare = [&] {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        std::filesystem::create_directories(dir, ec);
        if (bigSave) {
            std::FILE* f = std::fopen((dir + "/" + SaveFile::kFileName).c_str(), "wb");
            if (f) std::fwrite(savedSave.data(), 1, savedSave.size(), f), std::fclose(f);
        }
    };
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        double seconds = 0, mb = 0;
        if (!runGame(dir, seconds, mb)) state.SkipWithError("the game failed");
        state.SetIterationTime(seconds);
        peak = std::max(peak, mb);
        // The same start again, two frames long, for the moment its first frame was drawn.
        state.PauseTiming();
        prepare();
        double first = 0;
        if (!runGame(dir, seconds, mb, &first)) state.SkipWithError("the two-frame game failed");
        firstFrames.push_back(first * 1000);
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
    if (!firstFrames.empty()) {
        std::sort(firstFrames.begin(), firstFrames.end());
        state.counters["first_frame_ms"] = firstFrames[firstFrames.size() / 2];  // the median
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace

// Argument: 0 fresh data directory, 1 a 1000-floor save.
BENCHMARK(BM_StartUp)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
