#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// Builds without threads (a browser build) write every save where it is asked for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TOWER_SAVE_WRITER_THREAD 0
#else
#define TOWER_SAVE_WRITER_THREAD 1
#endif

// Writes saves to disk off the main thread: the main thread hands over a text, or a job that
// makes one from a copy of the world (the writer never touches the model), and goes on with its
// frame; one writer thread keeps the backup, writes, flushes and renames, one save at a time. A
// save handed over while another is being written waits; a newer one replaces it, since only the
// latest state matters. Without a thread (compiled out, or switched off) each write happens in
// `submit` itself.
class SaveWriter {
  public:
    // (path, text) -> written; the file work of one save, run on the writer thread.
    using WriteFn = std::function<bool(const std::string& path, const std::string& text)>;

    explicit SaveWriter(WriteFn write);
    // Waits for the write in flight and any waiting one.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // The work of one save, run where a write runs: makes its text and writes it; written.
    using Job = std::function<bool()>;

    // Takes the text over for writing; true once queued (threaded) or written (not threaded).
    bool submit(const std::string& path, std::string text);
    // The same for a save whose text is made on the writer's side; false only when the job ran
    // here (not threaded) and failed.
    bool submitJob(Job job);
    // Blocks until nothing is waiting or being written (before quitting, or a synchronous save).
    void waitIdle();
    // Whether the last finished write succeeded (true before any).
    bool lastWriteSucceeded() const;
    // Whether saves go to the writer thread; switching off waits for the writes under way.
    void setThreaded(bool threaded);
    bool isThreaded() const;

  private:
    void run();
    // Runs one job with the lock released, marked busy meanwhile; its result.
    bool run(std::unique_lock<std::mutex>& lock, const Job& job);
    // With the lock held: until nothing is waiting or being written.
    void waitIdle(std::unique_lock<std::mutex>& lock);

    WriteFn write_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<Job> pending_;
    bool busy_ = false;
    bool stop_ = false;
    bool lastOk_ = true;
    bool threaded_ = TOWER_SAVE_WRITER_THREAD != 0;
    std::thread thread_;
};
