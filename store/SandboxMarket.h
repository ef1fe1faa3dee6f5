#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "store/StoreEventQueue.h"

namespace store {

// A bucks pack the market sells: product id "<prefix><suffix>".
struct CurrencyPack {
    std::string suffix;
    std::string currency;
    int32_t amount;
};

// Stand-in for a real payment market: every purchase of a known pack succeeds after a short
// delay. Purchases run on the market's own thread and their outcome is pushed into the event
// queue, as a real market would report from its own thread.
//
// Like a real market it keeps its own ledger file: a completed purchase or refund is written
// there (with a transaction id) before it is reported, and it stays there until the game calls
// finish. Whatever is still in the ledger when the market starts is reported again, so a
// purchase completed while the game was closing or crashing is never lost.
class SandboxMarket {
  public:
    // What the next purchase does instead of completing (sandbox only; then back to Complete).
    enum class Outcome { Complete, Cancel, Fail };

    SandboxMarket(StoreEventQueue& events, std::string productIdPrefix, std::vector<CurrencyPack> packs,
                  std::chrono::milliseconds delay, std::string ledgerPath);
    ~SandboxMarket();  // shutdown()
    SandboxMarket(const SandboxMarket&) = delete;
    SandboxMarket& operator=(const SandboxMarket&) = delete;

    // Returns at once; the outcome arrives as an event.
    void buy(const std::string& productId);
    // Sandbox only: report a refund of a pack, as the market would after a charge-back.
    void refund(const std::string& productId);
    void setNextOutcome(Outcome o);
    // The game has applied this transaction: it leaves the ledger and is not reported again.
    void finish(const std::string& transactionId);
    // Blocks until every request made so far has produced its event (tests, shutdown).
    void waitIdle();
    // Finishes the purchases already asked for, then stops the thread. Idempotent.
    void shutdown();
    // Transactions reported but not finished yet.
    size_t unfinishedCount() const;

    std::string productId(int packNumber) const;  // 1-based; empty when there is no such pack
    const std::string& productIdPrefix() const { return prefix_; }

  private:
    struct Request {
        std::string productId;
        bool refund;
        Outcome outcome;
    };
    void run();
    StoreEvent settle(const Request& r);
    void loadLedger();
    void writeLedger();  // with mutex_ held
    std::string newTransactionId();

    StoreEventQueue& events_;
    const std::string prefix_;
    const std::vector<CurrencyPack> packs_;
    const std::chrono::milliseconds delay_;
    const std::string ledgerPath_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Request> requests_;
    bool busy_ = false;
    bool stopping_ = false;
    Outcome nextOutcome_ = Outcome::Complete;
    std::vector<StoreEvent> unfinished_;  // the ledger
    uint64_t serial_ = 0;
    std::thread thread_;
};

}  // namespace store
