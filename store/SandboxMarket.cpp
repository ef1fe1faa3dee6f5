#include "store/SandboxMarket.h"

namespace store {

SandboxMarket::SandboxMarket(StoreEventQueue& events, std::string productIdPrefix,
                             std::vector<CurrencyPack> packs, std::chrono::milliseconds delay, Worker worker)
    : events_(events),
      prefix_(std::move(productIdPrefix)),
      packs_(std::move(packs)),
      delay_(delay),
      worker_(worker) {
    if (worker_ == Worker::OwnThread) thread_ = std::thread([this] { run(); });
}

SandboxMarket::~SandboxMarket() {
    if (worker_ == Worker::MainLoop) {
        settleOnMainLoop(true);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SandboxMarket::buy(const std::string& productId) {
    request(productId, false);
}

void SandboxMarket::refund(const std::string& productId) {
    request(productId, true);
}

void SandboxMarket::request(const std::string& productId, bool refund) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        requests_.push_back({productId, refund, Clock::now() + delay_});
    }
    if (worker_ == Worker::OwnThread) wake_.notify_one();
}

void SandboxMarket::poll() {
    if (worker_ == Worker::MainLoop) settleOnMainLoop(false);
}

// Requests are due in the order they were made (one delay for all), so the front decides.
void SandboxMarket::settleOnMainLoop(bool all) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!requests_.empty() && (all || requests_.front().due <= Clock::now())) {
        Request r = std::move(requests_.front());
        requests_.pop_front();
        lock.unlock();
        events_.push(settle(r));
        lock.lock();
    }
}

void SandboxMarket::waitIdle() {
    if (worker_ == Worker::MainLoop) {
        settleOnMainLoop(true);
        return;
    }
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return requests_.empty() && !busy_; });
}

std::string SandboxMarket::productId(int packNumber) const {
    if (packNumber < 1 || packNumber > static_cast<int>(packs_.size())) return {};
    return prefix_ + packs_[packNumber - 1].suffix;
}

StoreEvent SandboxMarket::settle(const Request& r) const {
    StoreEvent e;
    e.productId = r.productId;
    for (const auto& pack : packs_) {
        if (prefix_ + pack.suffix == r.productId) {
            e.kind = r.refund ? StoreEvent::Kind::Refunded : StoreEvent::Kind::PurchaseCompleted;
            e.currency = pack.currency;
            e.amount = pack.amount;
            return e;
        }
    }
    e.kind = StoreEvent::Kind::PurchaseFailed;
    e.message = "unknown product id " + r.productId;
    return e;
}

void SandboxMarket::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        if (requests_.empty()) return;  // stopping and nothing left
        Request r = std::move(requests_.front());
        requests_.pop_front();
        busy_ = true;
        lock.unlock();
        if (delay_.count() > 0) std::this_thread::sleep_for(delay_);
        events_.push(settle(r));
        lock.lock();
        busy_ = false;
        if (requests_.empty()) idle_.notify_all();
    }
}

}  // namespace store
