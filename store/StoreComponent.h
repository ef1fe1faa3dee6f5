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
// packs, the offer wall and interstitial and the platform commands of the desktop. Services the
// desktop does not have answer with a short notice for the player instead of doing nothing.
// Files live in the engine's writable directory as it is when the component is created.
// Everything but the market's own thread (where there is one) runs on the main thread.
class StoreComponent {
  public:
    static constexpr const char* kBucks = "currency_towerbuck";
    static constexpr const char* kDefaultProductIdPrefix = "local.tower.sandbox";
    static constexpr const char* kWalletFile = "wallet.json";
    static constexpr const char* kSettingsFile = "storeconfig.json";
    static constexpr const char* kMarketLedgerFile = "sandboxmarket.json";
    // Where "sendsupportemail" writes to unless the store settings name another address.
    static constexpr const char* kDefaultSupportAddress = "support@tower.invalid";

    struct Options {
        std::chrono::milliseconds purchaseDelay{300};
        SandboxMarket::Worker marketWorker = SandboxMarket::kDefaultWorker;
    };

    using UrlOpener = std::function<bool(const std::string& url)>;
    using NoticeListener = std::function<void(const std::string& message)>;

    StoreComponent();
    explicit StoreComponent(Options options);
    // Stops the market, then credits what it completed in the meantime (no listener hears it).
    ~StoreComponent();
    StoreComponent(const StoreComponent&) = delete;
    StoreComponent& operator=(const StoreComponent&) = delete;

    int32_t getCurrencyBalance(const std::string& currency) const { return wallet_.balance(currency); }
    bool addCurrencyAmount(const std::string& currency, int32_t amount);
    bool removeCurrencyAmount(const std::string& currency, int32_t amount);
    // Adds `amount` unless a credit under `id` was already made: the id and the new balance are
    // written together, so a credit asked for again after a crash is made once.
    bool addCurrencyAmountOnce(const std::string& id, const std::string& currency, int32_t amount);

    // Bucks packs 1..3 and their product ids ("<prefix>.buck<n>").
    std::string productIdForPack(int packNumber) const { return market_->productId(packNumber); }
    const std::string& productIdPrefix() const { return market_->productIdPrefix(); }
    // Starts a purchase; the bucks arrive with a later pump().
    void buyCurrencyPack(const std::string& productId);
    // Sandbox: the market reports a refund of a pack.
    void simulateRefund(const std::string& productId);
    // Sandbox: the next purchase is cancelled by the player or declined.
    void simulateNextOutcome(SandboxMarket::Outcome outcome) { market_->setNextOutcome(outcome); }
    // Completed purchases and refunds the market still waits to hear were applied.
    size_t unfinishedTransactions() const { return market_->unfinishedCount(); }
    // Blocks until the market has reported every purchase asked for so far (tests).
    void waitForMarket() { market_->waitIdle(); }

    // Main thread: applies the market's events to the wallet, each transaction once, then tells
    // the event listener about each completed purchase or refund, and the problem listener about
    // each failed or cancelled one. Returns the number of events handled.
    int pump();
    void setEventListener(std::function<void(const StoreEvent&)> listener) {
        listener_ = std::move(listener);
    }
    void setProblemListener(std::function<void(const StoreEvent&)> listener) {
        problemListener_ = std::move(listener);
    }
    // Hears the short messages meant for the player (a service this computer does not have).
    void setNoticeListener(NoticeListener listener) { noticeListener_ = std::move(listener); }
    // Tells the player something (and keeps it in the log).
    void tellPlayer(const std::string& message);
    // How URLs (the support mail) are opened; the desktop's default handler unless replaced.
    void setUrlOpener(UrlOpener opener) { urlOpener_ = std::move(opener); }
    const std::string& supportAddress() const { return supportAddress_; }

    void showOfferWall();
    // Runs a platform command; false for an unknown one (logged).
    bool runCommand(const std::string& name, std::string* answer = nullptr);
    void addCommand(const std::string& name, PlatformCommands::Handler handler);
    // Whether this platform has a more-games service behind "showinterstitial" (the desktop and
    // the browser have none, so the game shows no icon for it).
    bool hasMoreGames() const { return hasMoreGames_; }
    void setHasMoreGames(bool on) { hasMoreGames_ = on; }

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
    void sendSupportMail();
    // Applies one market event to the wallet; true when it changed the balance.
    bool apply(const StoreEvent& e);

    CurrencyWallet wallet_;
    StoreEventQueue events_;
    std::unique_ptr<SandboxMarket> market_;
    PlatformCommands commands_;
    std::function<void(const StoreEvent&)> listener_;
    std::function<void(const StoreEvent&)> problemListener_;
    NoticeListener noticeListener_;
    UrlOpener urlOpener_;
    std::string supportAddress_;
    std::deque<std::string> log_;
    int offerWallShows_ = 0;
    bool hasMoreGames_ = false;
    int interstitialShows_ = 0;
    int serverChecks_ = 0;
    int supportMailRequests_ = 0;
};

}  // namespace store
