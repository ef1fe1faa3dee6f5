#include "model/SaveWriter.h"

#include <utility>

SaveWriter::SaveWriter(WriteFn write) : write_(std::move(write)) {}

SaveWriter::~SaveWriter() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        waitIdle(lock);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

bool SaveWriter::submit(const std::string& path, std::string text) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!threaded_) {
        // Same order as the thread: any write under way (from before a switch) ends first.
        waitIdle(lock);
        const bool ok = write(lock, path, text);
        idle_.notify_all();
        return ok;
    }
#if TOWER_SAVE_WRITER_THREAD
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
#endif
    pending_.emplace(path, std::move(text));
    wake_.notify_one();
    return true;
}

void SaveWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || pending_; });
        if (!pending_) return;  // stopping with nothing left
        auto [path, text] = std::move(*pending_);
        pending_.reset();
        write(lock, path, text);
        if (!pending_) idle_.notify_all();
    }
}

bool SaveWriter::write(std::unique_lock<std::mutex>& lock, const std::string& path, const std::string& text) {
    busy_ = true;
    lock.unlock();
    const bool ok = write_(path, text);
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
    threaded_ = threaded && TOWER_SAVE_WRITER_THREAD != 0;
}

bool SaveWriter::isThreaded() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return threaded_;
}
