#include "store/StoreComponent.h"

#include <nlohmann/json.hpp>

#include "engine/storage/FileUtils.h"
#include "engine/storage/JsonLimits.h"
#include "engine/storage/SettingsStore.h"

namespace store {

namespace {
constexpr size_t kLogLimit = 64;

// The product id prefix: "productIdPrefix" of the store's settings file, else the default.
std::string readProductIdPrefix() {
    const std::string path = engine::FileUtils::instance().writableFile(StoreComponent::kSettingsFile);
    auto text = engine::FileUtils::readFile(path, engine::JsonLimits::kMaxSmallFileBytes, nullptr);
    if (!text || !engine::JsonLimits::nestingWithin(*text)) return StoreComponent::kDefaultProductIdPrefix;
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_object()) {
        auto it = doc.find("productIdPrefix");
        if (it != doc.end() && it->is_string() && !it->get<std::string>().empty())
            return it->get<std::string>();
    }
    return StoreComponent::kDefaultProductIdPrefix;
}

std::vector<CurrencyPack> bucksPacks() {
    return {{".buck1", StoreComponent::kBucks, 10},
            {".buck2", StoreComponent::kBucks, 100},
            {".buck3", StoreComponent::kBucks, 1000}};
}
}  // namespace

StoreComponent::StoreComponent() : StoreComponent(Options{}) {}

StoreComponent::StoreComponent(Options options)
    : wallet_(engine::FileUtils::instance().writableFile(kWalletFile)) {
    market_ =
        std::make_unique<SandboxMarket>(events_, readProductIdPrefix(), bucksPacks(), options.purchaseDelay);
    if (!wallet_.problem().empty()) note(wallet_.problem());
    registerCommands();
}

StoreComponent::~StoreComponent() {
    // Stop the market thread before the queue it writes to goes away.
    market_.reset();
}

void StoreComponent::note(std::string message) {
    log_.push_back(std::move(message));
    while (log_.size() > kLogLimit) log_.pop_front();
}

bool StoreComponent::addCurrencyAmount(const std::string& currency, int32_t amount) {
    if (!wallet_.add(currency, amount)) {
        note("refused to add " + std::to_string(amount) + " " + currency);
        return false;
    }
    if (wallet_.lastWriteFailed()) note("could not write the wallet file");
    return true;
}

bool StoreComponent::removeCurrencyAmount(const std::string& currency, int32_t amount) {
    if (!wallet_.remove(currency, amount)) {
        note("refused to remove " + std::to_string(amount) + " " + currency);
        return false;
    }
    if (wallet_.lastWriteFailed()) note("could not write the wallet file");
    return true;
}

void StoreComponent::buyCurrencyPack(const std::string& productId) {
    market_->buy(productId);
}

void StoreComponent::simulateRefund(const std::string& productId) {
    market_->refund(productId);
}

int StoreComponent::pump() {
    std::vector<StoreEvent> events = events_.takeAll();
    for (StoreEvent& e : events) {
        switch (e.kind) {
            case StoreEvent::Kind::PurchaseCompleted:
                addCurrencyAmount(e.currency, e.amount);
                break;
            case StoreEvent::Kind::Refunded: {
                // Take back what is still there; bucks already spent cannot be recovered.
                const int32_t take = std::min(e.amount, wallet_.balance(e.currency));
                if (take < e.amount) note("refund of " + e.productId + " exceeds the balance");
                removeCurrencyAmount(e.currency, take);
                break;
            }
            case StoreEvent::Kind::PurchaseFailed:
                note("purchase failed: " + e.message);
                continue;
        }
        if (listener_) listener_(e);
    }
    return static_cast<int>(events.size());
}

void StoreComponent::showOfferWall() {
    ++offerWallShows_;
    note("offer wall: no offers in the sandbox");
}

bool StoreComponent::runCommand(const std::string& name, std::string* answer) {
    if (commands_.run(name, answer)) return true;
    note("unknown platform command " + name);
    if (answer) answer->clear();
    return false;
}

void StoreComponent::addCommand(const std::string& name, PlatformCommands::Handler handler) {
    commands_.add(name, std::move(handler));
}

void StoreComponent::registerCommands() {
    commands_.add("checkservercmd", [this] {
        ++serverChecks_;
        note("server command check: nothing pending in the sandbox");
        return std::string();
    });
    commands_.add("showchartboost", [this] {
        ++interstitialShows_;
        note("interstitial: nothing to show in the sandbox");
        return std::string();
    });
    commands_.add("sendsupportemail", [this] {
        ++supportMailRequests_;
        note("support mail: no mail client in the sandbox");
        return std::string();
    });
    commands_.add("deviceidhash", [] { return InstallId(engine::SettingsStore::shared()).hashed(); });
}

}  // namespace store
