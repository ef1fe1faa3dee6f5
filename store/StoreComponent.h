#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "store/CurrencyWallet.h"
#include "store/InstallId.h"
#include "store/PlatformCommands.h"
#include "store/SandboxMarket.h"
#include "store/StoreEventQueue.h"

namespace store {

// The in-app store the game talks to: a persistent bucks wallet, a sandbox market for the bucks
// packs, the offer wall and interstitial (harmless sandbox actions) and the platform commands.
// Files live in the engine's writable directory as it is when the component is created.
// Everything but the market's own thread (where there is one) runs on the main thread.
class StoreComponent {
  public:
    static constexpr const char* kBucks = "currency_towerbuck";
    static constexpr const char* kDefaultProductIdPrefix = "local.tower.sandbox";
    static constexpr const char* kWalletFile = "wallet.json";
    static constexpr const char* kSettingsFile = "storeconfig.json";

    struct Options {
        std::chrono::milliseconds purchaseDelay{300};
        SandboxMarket::Worker marketWorker = SandboxMarket::kDefaultWorker;
    };

    StoreComponent();
    explicit StoreComponent(Options options);
    ~StoreComponent();
    StoreComponent(const StoreComponent&) = delete;
    StoreComponent& operator=(const StoreComponent&) = delete;

    int32_t getCurrencyBalance(const std::string& currency) const { return wallet_.balance(currency); }
    bool addCurrencyAmount(const std::string& currency, int32_t amount);
    bool removeCurrencyAmount(const std::string& currency, int32_t amount);

    // Bucks packs 1..3 and their product ids ("<prefix>.buck<n>").
    std::string productIdForPack(int packNumber) const { return market_->productId(packNumber); }
    const std::string& productIdPrefix() const { return market_->productIdPrefix(); }
    // Starts a purchase; the bucks arrive with a later pump().
    void buyCurrencyPack(const std::string& productId);
    // Sandbox: the market reports a refund of a pack.
    void simulateRefund(const std::string& productId);
    // Blocks until the market has reported every purchase asked for so far (tests).
    void waitForMarket() { market_->waitIdle(); }

    // Main thread: applies the market's events to the wallet, then tells the listener about each
    // completed purchase or refund. Returns the number of events handled.
    int pump();
    void setEventListener(std::function<void(const StoreEvent&)> listener) {
        listener_ = std::move(listener);
    }

    void showOfferWall();
    // Runs a platform command; false for an unknown one (logged).
    bool runCommand(const std::string& name, std::string* answer = nullptr);
    void addCommand(const std::string& name, PlatformCommands::Handler handler);

    const CurrencyWallet& wallet() const { return wallet_; }
    int offerWallShows() const { return offerWallShows_; }
    int interstitialShows() const { return interstitialShows_; }
    int serverChecks() const { return serverChecks_; }
    int supportMailRequests() const { return supportMailRequests_; }
    // Recent messages of the component (failures, sandbox notes), oldest first.
    const std::deque<std::string>& log() const { return log_; }

  private:
    void note(std::string message);
    void registerCommands();

    CurrencyWallet wallet_;
    StoreEventQueue events_;
    std::unique_ptr<SandboxMarket> market_;
    PlatformCommands commands_;
    std::function<void(const StoreEvent&)> listener_;
    std::deque<std::string> log_;
    int offerWallShows_ = 0;
    int interstitialShows_ = 0;
    int serverChecks_ = 0;
    int supportMailRequests_ = 0;
};

}  // namespace store
