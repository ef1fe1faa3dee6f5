/*
 * Simulates a payment market on a worker thread: buy() and refund() queue requests, run() takes
 * them one at a time, settle() turns each into an event, and the event goes to the shared queue.
 * Completed purchases and refunds also stay in unfinished_, mirrored to a JSON ledger file, until
 * finish() removes them; the constructor loads that file and pushes its entries again. One mutex
 * guards the requests, the flags, the serial number and the unfinished list, while the packs,
 * prefix, delay and path are const and read without it.
 */
#include "store/SandboxMarket.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileUtils.h"

namespace store {

namespace {
constexpr int kLedgerVersion = 1;
// 1 << 20 is 1,048,576 bytes; a larger ledger is treated like an unreadable one.
constexpr size_t kMaxLedgerBytes = 1 << 20;

// These words are part of the file format: loadLedger() compares with "refund" and takes anything
// else as a purchase.
const char* kindName(StoreEvent::Kind k) {
    return k == StoreEvent::Kind::Refunded ? "refund" : "purchase";
}
}  // namespace

SandboxMarket::SandboxMarket(StoreEventQueue& events, std::string productIdPrefix,
                             std::vector<CurrencyPack> packs, std::chrono::milliseconds delay,
                             std::string ledgerPath)
    : events_(events),
      prefix_(std::move(productIdPrefix)),
      packs_(std::move(packs)),
      delay_(delay),
      ledgerPath_(std::move(ledgerPath)) {
    // Loading and replaying come before the thread starts, so they need no lock and old events are
    // queued ahead of new ones.
    loadLedger();
    for (const StoreEvent& e : unfinished_) events_.push(e);  // reported again until finished
    thread_ = std::thread([this] { run(); });
}

SandboxMarket::~SandboxMarket() {
    shutdown();
}

void SandboxMarket::shutdown() {
    {
        // Setting the flag under the mutex keeps run() from missing the wake-up between testing
        // its condition and going to sleep.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    // After the first join the thread is no longer joinable, so the destructor may call this again
    // after an explicit shutdown().
    if (thread_.joinable()) thread_.join();
}

void SandboxMarket::loadLedger() {
    if (ledgerPath_.empty() || !engine::FileUtils::isFileExist(ledgerPath_)) return;
    auto text = engine::FileUtils::readFile(ledgerPath_);
    // With exceptions turned off, malformed text parses to a discarded value; absent or oversized
    // text gives null. Neither is an object, so both end in the branch below.
    nlohmann::json doc = text && text->size() <= kMaxLedgerBytes
                             ? nlohmann::json::parse(*text, nullptr, false)
                             : nlohmann::json();
    auto entries = doc.is_object() ? doc.find("unfinished") : doc.end();
    if (!doc.is_object() || doc.value("version", 0) != kLedgerVersion || entries == doc.end() ||
        !entries->is_array()) {
        // A market that cannot read its ledger keeps the file for inspection and starts empty.
        engine::AtomicFile::keepAside(ledgerPath_);
        return;
    }
    for (const auto& t : *entries) {
        if (!t.is_object()) continue;
        StoreEvent e;
        e.kind = t.value("kind", "") == "refund" ? StoreEvent::Kind::Refunded
                                                 : StoreEvent::Kind::PurchaseCompleted;
        e.transactionId = t.value("id", "");
        e.productId = t.value("productId", "");
        e.currency = t.value("currency", "");
        const int64_t amount = t.value("amount", int64_t{0});
        // The amount is read as 64 bits so its range can be checked before narrowing: 2147483648
        // is skipped instead of wrapping to a negative number.
        if (e.transactionId.empty() || e.currency.empty() || amount <= 0 || amount > INT32_MAX) continue;
        e.amount = static_cast<int32_t>(amount);
        unfinished_.push_back(std::move(e));
    }
}

// Rewrites the whole list each time. With an empty path the ledger lives in memory only.
void SandboxMarket::writeLedger() {
    if (ledgerPath_.empty()) return;
    nlohmann::json entries = nlohmann::json::array();
    for (const StoreEvent& e : unfinished_) {
        entries.push_back({{"id", e.transactionId},
                           {"kind", kindName(e.kind)},
                           {"productId", e.productId},
                           {"currency", e.currency},
                           {"amount", e.amount}});
    }
    nlohmann::json doc = {{"version", kLedgerVersion}, {"unfinished", entries}};
    engine::AtomicFile::write(ledgerPath_, doc.dump(2));
}

std::string SandboxMarket::newTransactionId() {
    // Unique across runs even when the ledger was lost: a fresh random part each run.
    static const uint64_t run =
        (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    char buf[48];
    // The longest result is 16 digits, a dash, 20 digits and the terminator, 38 of the 48 bytes.
    // The caller holds mutex_, which protects serial_.
    std::snprintf(buf, sizeof buf, "%016llx-%llu", static_cast<unsigned long long>(run),
                  static_cast<unsigned long long>(++serial_));
    return buf;
}

void SandboxMarket::buy(const std::string& productId) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The outcome is fixed when the request is queued, so a preset one is used up by a single
        // purchase and later presets do not touch requests already waiting.
        requests_.push_back({productId, false, nextOutcome_});
        nextOutcome_ = Outcome::Complete;
    }
    wake_.notify_one();
}

void SandboxMarket::refund(const std::string& productId) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A refund ignores the preset outcome and leaves it for the next buy().
        requests_.push_back({productId, true, Outcome::Complete});
    }
    wake_.notify_one();
}

void SandboxMarket::setNextOutcome(Outcome o) {
    std::lock_guard<std::mutex> lock(mutex_);
    nextOutcome_ = o;
}

void SandboxMarket::finish(const std::string& transactionId) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(unfinished_.begin(), unfinished_.end(),
                           [&](const StoreEvent& e) { return e.transactionId == transactionId; });
    // An unknown or already finished id changes nothing, and the file is not rewritten.
    if (it == unfinished_.end()) return;
    unfinished_.erase(it);
    writeLedger();
}

size_t SandboxMarket::unfinishedCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return unfinished_.size();
}

void SandboxMarket::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // An empty queue is not enough: run() removes a request before settling it, and busy_ covers
    // the time until its event is pushed.
    idle_.wait(lock, [this] { return requests_.empty() && !busy_; });
}

std::string SandboxMarket::productId(int packNumber) const {
    // Pack 1 is packs_[0]; 0 or a number past the last pack gives an empty string.
    if (packNumber < 1 || packNumber > static_cast<int>(packs_.size())) return {};
    return prefix_ + packs_[packNumber - 1].suffix;
}

StoreEvent SandboxMarket::settle(const Request& r) {
    StoreEvent e;
    e.productId = r.productId;
    for (const auto& pack : packs_) {
        if (prefix_ + pack.suffix != r.productId) continue;
        if (r.outcome == Outcome::Cancel) {
            e.kind = StoreEvent::Kind::PurchaseCancelled;
            return e;
        }
        if (r.outcome == Outcome::Fail) {
            e.kind = StoreEvent::Kind::PurchaseFailed;
            e.message = "the payment was declined";
            return e;
        }
        e.kind = r.refund ? StoreEvent::Kind::Refunded : StoreEvent::Kind::PurchaseCompleted;
        e.currency = pack.currency;
        e.amount = pack.amount;
        // run() has released the mutex before calling settle(), so taking it here does not
        // deadlock. The new id, the list and the file then change under one lock.
        std::lock_guard<std::mutex> lock(mutex_);
        e.transactionId = newTransactionId();
        unfinished_.push_back(e);
        writeLedger();  // on record before anyone hears of it
        return e;
    }
    // Reached when no pack matches, for refunds too. The event has no transaction id and never
    // enters the ledger.
    e.kind = StoreEvent::Kind::PurchaseFailed;
    e.message = "unknown product id " + r.productId;
    return e;
}

void SandboxMarket::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        // Stopping alone does not end the loop: requests still queued are settled first, each
        // after its delay.
        if (requests_.empty()) return;  // stopping and nothing left
        Request r = std::move(requests_.front());
        requests_.pop_front();
        busy_ = true;
        lock.unlock();
        // The mutex is free during the delay, so buy(), refund() and finish() do not wait for it.
        if (delay_.count() > 0) std::this_thread::sleep_for(delay_);
        // The push comes before busy_ is cleared, so when waitIdle() returns the event is already
        // in the queue.
        events_.push(settle(r));
        lock.lock();
        busy_ = false;
        if (requests_.empty()) idle_.notify_all();
    }
}

}  // namespace store
