// The save writer: file work off the main thread, one save at a time, the latest text wins, and
// waiting (or quitting) leaves nothing unwritten.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "model/SaveWriter.h"

namespace {

// A write that can be held at its start, and that records what it wrote and how many ran at once.
struct FakeDisk {
    std::mutex mutex;
    std::condition_variable cv;
    bool held = false;
    std::vector<std::string> written;
    std::thread::id writerThread;
    int running = 0, mostAtOnce = 0;
    bool fail = false;

    SaveWriter::WriteFn fn() {
        return [this](const std::string& path, const std::string& text) {
            std::unique_lock<std::mutex> lock(mutex);
            mostAtOnce = std::max(mostAtOnce, ++running);
            writerThread = std::this_thread::get_id();
            cv.wait(lock, [&] { return !held; });
            written.push_back(path + ":" + text);
            --running;
            return !fail;
        };
    }
    void hold() {
        std::lock_guard<std::mutex> lock(mutex);
        held = true;
    }
    void release() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            held = false;
        }
        cv.notify_all();
    }
    void waitUntilRunning() {
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (running > 0) return;
            }
            std::this_thread::yield();
        }
    }
};

TEST(SaveWriterTest, WritesOffTheCallersThreadOneAtATimeAndTheLatestWaitingTextWins) {
    FakeDisk disk;
    SaveWriter writer(disk.fn());
    disk.hold();
    EXPECT_TRUE(writer.submit("save", "first"));  // returns while the write is held
    disk.waitUntilRunning();
    EXPECT_TRUE(writer.submit("save", "second"));
    EXPECT_TRUE(writer.submit("save", "third"));  // replaces "second", which never started
    disk.release();
    writer.waitIdle();
    EXPECT_EQ(disk.written, (std::vector<std::string>{"save:first", "save:third"}));
    EXPECT_EQ(disk.mostAtOnce, 1);
    EXPECT_NE(disk.writerThread, std::this_thread::get_id());
    EXPECT_TRUE(writer.lastWriteSucceeded());
}

TEST(SaveWriterTest, QuittingWaitsForTheWriteInFlight) {
    FakeDisk disk;
    std::thread later;
    {
        SaveWriter writer(disk.fn());
        disk.hold();
        writer.submit("save", "last");
        disk.waitUntilRunning();
        later = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            disk.release();
        });
    }  // the destructor returns only once the held write is done
    EXPECT_EQ(disk.written, (std::vector<std::string>{"save:last"}));
    later.join();
}

TEST(SaveWriterTest, WithoutTheThreadEachSaveIsWrittenInSubmitAndReportsItsResult) {
    FakeDisk disk;
    SaveWriter writer(disk.fn());
    writer.setThreaded(false);
    EXPECT_FALSE(writer.isThreaded());
    EXPECT_TRUE(writer.submit("save", "a"));
    EXPECT_EQ(disk.writerThread, std::this_thread::get_id());
    disk.fail = true;
    EXPECT_FALSE(writer.submit("save", "b")) << "a failed write is reported to the caller";
    EXPECT_FALSE(writer.lastWriteSucceeded());
    EXPECT_EQ(disk.written, (std::vector<std::string>{"save:a", "save:b"}));
}

TEST(SaveWriterTest, AFailedBackgroundWriteIsReportedWhenWaitedFor) {
    FakeDisk disk;
    disk.fail = true;
    SaveWriter writer(disk.fn());
    writer.submit("save", "x");
    writer.waitIdle();
    EXPECT_FALSE(writer.lastWriteSucceeded());
}

}  // namespace
