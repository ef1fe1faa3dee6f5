// A real child process saves a large tower over and over and is killed at random moments; the
// next load must find the last save it finished or the one it was writing, complete, never a mix
// and never nothing. bench/kill_during_save.sh repeats this for a long run.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <thread>

#include "bench/BigTower.h"
#include "engine/base/AutoreleasePool.h"
#include "model/SaveFile.h"

namespace {

namespace fs = std::filesystem;
using WorldPtr = engine::RefPtr<TarnWorld>;

constexpr int kFloors = 600;
constexpr int kKills = 40;

class SaveKill : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("save_kill_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / SaveFile::kFileName).string();
    }
    void TearDown() override { fs::remove_all(dir_); }
    engine::AutoreleasePool pool_;
    fs::path dir_;
    std::string path_;
};

// The child's life: save with coins first, first + 1, ... and report each finished save on the
// pipe. `background`: as the game's periodic save does, handed to the writer thread (which makes
// the text from a copy of the world) and waited for.
[[noreturn]] void saveUntilKilled(TarnWorld& w, const std::string& path, int out, int32_t first,
                                  bool background) {
    for (int32_t coins = first;; ++coins) {
        w.setTotalCoins(coins);
        if (background) {
            if (!SaveFile::saveInBackground(w, path) || !SaveFile::waitForWrites()) _exit(3);
        } else if (!SaveFile::save(w, path)) {
            _exit(3);
        }
        if (::write(out, &coins, sizeof coins) != sizeof coins) _exit(4);
    }
}

// The last count the child reported, reading whatever is waiting on the pipe.
int32_t lastReported(int in, int32_t last) {
    int32_t n;
    pollfd p{in, POLLIN, 0};
    while (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN) && ::read(in, &n, sizeof n) == sizeof n) last = n;
    return last;
}

TEST_F(SaveKill, KilledAtRandomMomentsTheNextLoadFindsTheOldOrTheNewWorldComplete) {
    WorldPtr w = bigtower::build(kFloors);
    w->setTotalCoins(0);  // the saves count coins up from here, so a backup never holds more
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(SaveFile::save(*w, path_));
    const auto saveTime = std::chrono::steady_clock::now() - t0;
    const int64_t saveMicros =
        std::max<int64_t>(200, std::chrono::duration_cast<std::chrono::microseconds>(saveTime).count());

    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", one save " << saveMicros << " us");
    int foundOld = 0, foundNew = 0;
    int32_t coins = 0;  // of the world on disk
    for (int kill = 0; kill < 2 * kKills; ++kill) {
        const bool background = kill >= kKills;  // the second half saves on the writer thread
        SCOPED_TRACE(background ? "saved in the background" : "saved at once");
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        std::fflush(nullptr);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            saveUntilKilled(*w, path_, pipeFds[1], coins + 1, background);
        }
        ::close(pipeFds[1]);
        // Wait for the first finished save, then kill somewhere in the next few saves.
        int32_t reported = 0;
        ASSERT_EQ(::read(pipeFds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int64_t>(0, 3 * saveMicros)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << WEXITSTATUS(status);
        reported = lastReported(pipeFds[0], reported);
        ::close(pipeFds[0]);

        // The save the child last finished, or the one it was writing when it died.
        WorldPtr back = SaveFile::loadWorldFromFileImp(path_);
        ASSERT_TRUE(back) << "kill " << kill << ": the save file must stay loadable";
        coins = back->getTotalCoins();
        ASSERT_TRUE(coins == reported || coins == reported + 1)
            << "kill " << kill << ": loaded " << coins << ", last finished " << reported;
        w->setTotalCoins(coins);
        ASSERT_TRUE(SaveFile::serialize(*back) == SaveFile::serialize(*w))
            << "kill " << kill << ": incomplete";
        (coins == reported ? foundOld : foundNew)++;
        // The backup is a complete earlier save, and the game's own start finds nothing damaged.
        WorldPtr bak = SaveFile::loadWorldFromFileImp(SaveFile::backupPath(path_));
        ASSERT_TRUE(bak);
        EXPECT_LE(bak->getTotalCoins(), coins);
        SaveFile::loadOrCreate(path_);
        EXPECT_FALSE(SaveFile::lastLoadReport().damaged);
        EXPECT_TRUE(SaveFile::lastLoadReport().cannotSave.empty());
        SaveFile::clearLoadReport();
    }
    // Figures for the long run (bench/kill_during_save.sh adds them up).
    std::printf(
        "kill-during-save: %d kills, %d found the finished save, %d the one being written, "
        "one save %lld us\n",
        2 * kKills, foundOld, foundNew, static_cast<long long>(saveMicros));
}

}  // namespace
