/*
 * Passes save jobs through a single waiting slot to one thread, or runs them in the caller when
 * not threaded. One mutex guards the slot and the flags; wake_ tells the thread of work, and idle_
 * tells waiters that the slot is empty and no job is running.
 */
#include "model/SaveWriter.h"

#include <utility>

SaveWriter::SaveWriter(WriteFn write) : write_(std::move(write)) {}

SaveWriter::~SaveWriter() {
    {
        // Draining comes before stop_, and the lock is released before the join because the thread
        // needs it to leave its loop.
        std::unique_lock<std::mutex> lock(mutex_);
        waitIdle(lock);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool SaveWriter::submit(const std::string& path, std::string text) {
    return submitJob([this, path, text = std::move(text)] { return write_(path, text); });
}

bool SaveWriter::submitJob(Job job) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!threaded_) {
        // Same order as the thread: any write under way (from before a switch) ends first.
        waitIdle(lock);
        const bool ok = run(lock, job);
        idle_.notify_all();
        return ok;
    }
#if TOWER_SAVE_WRITER_THREAD
    // Started by the first queued job; the new thread blocks on the mutex until this call releases
    // it.
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
#endif
    pending_ = std::move(job);
    wake_.notify_one();
    return true;
}

void SaveWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || pending_; });
        if (!pending_) return;  // stopping with nothing left
        Job job = std::move(*pending_);
        pending_.reset();
        run(lock, job);
        // With another job waiting, the writer is not idle yet.
        if (!pending_) idle_.notify_all();
    }
}

bool SaveWriter::run(std::unique_lock<std::mutex>& lock, const Job& job) {
    // Set before unlocking, so waiters still see work although the slot is already empty.
    busy_ = true;
    lock.unlock();
    const bool ok = job();
    lock.lock();
    busy_ = false;
    lastOk_ = ok;
    return ok;
}

void SaveWriter::waitIdle(std::unique_lock<std::mutex>& lock) {
    idle_.wait(lock, [&] { return !busy_ && !pending_; });
}

void SaveWriter::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    waitIdle(lock);
}

bool SaveWriter::lastWriteSucceeded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastOk_;
}

void SaveWriter::setThreaded(bool threaded) {
    std::unique_lock<std::mutex> lock(mutex_);
    waitIdle(lock);
    // A thread already started sleeps on until the destructor.
    threaded_ = threaded && TOWER_SAVE_WRITER_THREAD != 0;
}

bool SaveWriter::isThreaded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return threaded_;
}
