/*
 * Ties the wallet, the market and the platform commands together for the game. Purchase and refund
 * calls only pass a request to the market; its answers wait in the event queue until pump() takes
 * them, updates the wallet through apply() and tells a listener. The product prefix and the
 * support address are read from the settings file once, during construction. Refusals, failures
 * and notices go to a bounded log, and messages for the player also reach the notice listener.
 */
#include "store/StoreComponent.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Device.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/JsonLimits.h"
#include "engine/storage/SettingsStore.h"
#include "engine/text/Translator.h"

namespace store {

namespace {
constexpr size_t kLogLimit = 64;

// A string member of the store's settings file, else `fallback`.
std::string readStoreSetting(const char* key, const char* fallback) {
    const std::string path = engine::FileUtils::instance().writableFile(StoreComponent::kSettingsFile);
    auto text = engine::FileUtils::readFile(path, engine::JsonLimits::kMaxSmallFileBytes, nullptr);
    // Nesting is checked before parsing, so text nested too deeply never reaches the parser.
    if (!text || !engine::JsonLimits::nestingWithin(*text)) return fallback;
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_object()) {
        auto it = doc.find(key);
        // A missing, non-string or empty value ends in the fallback, just as an unreadable file
        // does.
        if (it != doc.end() && it->is_string() && !it->get<std::string>().empty())
            return it->get<std::string>();
    }
    return fallback;
}

// The product id prefix: "productIdPrefix" of the store's settings file, else the default.
std::string readProductIdPrefix() {
    return readStoreSetting("productIdPrefix", StoreComponent::kDefaultProductIdPrefix);
}

// A plain address (letters, digits, ._%+- and one @ with a dotted domain): nothing that could
// add headers or another recipient to the mailto: URL.
bool plainMailAddress(const std::string& a) {
    const size_t at = a.find('@');
    // Searching from both ends finds the same position only when there is a single @; position 0
    // would mean nothing stands before it.
    if (at == std::string::npos || at == 0 || at != a.rfind('@') || a.size() > 254) return false;
    const std::string domain = a.substr(at + 1);
    // The shortest domain that passes has the form a.b, while .ab and ab. are refused.
    if (domain.size() < 3 || domain.find('.') == std::string::npos || domain.front() == '.' ||
        domain.back() == '.')
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char c = a[i];
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '.' || c == '-' || (i < at && (c == '_' || c == '+' || c == '%')) || i == at;
        if (!ok) return false;
    }
    return true;
}

std::string percentEncoded(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. The unsigned
    // type keeps c >> 4 within 0 to 15 for bytes above 127.
    for (unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first: a line feed, 0x0A, picks '0' and then 'A', giving %0A.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// The order sets the pack numbers: pack 2 is .buck2, worth 100. The suffix brings its own dot, so
// the default prefix gives local.tower.sandbox.buck2.
std::vector<CurrencyPack> bucksPacks() {
    return {{".buck1", StoreComponent::kBucks, 10},
            {".buck2", StoreComponent::kBucks, 100},
            {".buck3", StoreComponent::kBucks, 1000}};
}
}  // namespace

StoreComponent::StoreComponent() : StoreComponent(Options{}) {}

StoreComponent::StoreComponent(Options options)
    : wallet_(engine::FileUtils::instance().writableFile(kWalletFile)),
      urlOpener_(engine::Device::openURL),
      supportAddress_(readStoreSetting("supportEmail", kDefaultSupportAddress)) {
    // The market keeps a reference to events_ and may push unfinished transactions while it is
    // being built; they wait there until the first pump().
    market_ = std::make_unique<SandboxMarket>(
        events_, readProductIdPrefix(), bucksPacks(), options.purchaseDelay,
        engine::FileUtils::instance().writableFile(kMarketLedgerFile), options.marketWorker);
    if (!wallet_.problem().empty()) note(wallet_.problem());
    registerCommands();
}

StoreComponent::~StoreComponent() {
    // Stop the market thread before the queue it writes to goes away, and keep what it completed
    // meanwhile (the scene that would hear of it is already gone).
    market_->shutdown();
    // With both listeners cleared, the final pump() still updates the wallet and the log but calls
    // nobody.
    listener_ = nullptr;
    problemListener_ = nullptr;
    pump();
    market_.reset();
}

void StoreComponent::tellPlayer(const std::string& message) {
    note(message);
    if (noticeListener_) noticeListener_(message);
}

void StoreComponent::note(std::string message) {
    // Holds the newest 64 messages; the 65th drops the oldest.
    log_.push_back(std::move(message));
    while (log_.size() > kLogLimit) log_.pop_front();
}

bool StoreComponent::addCurrencyAmountOnce(const std::string& id, const std::string& currency,
                                           int32_t amount) {
    // A negative amount is refused here because applyTransaction() also takes negative amounts,
    // which apply() uses for refunds.
    if (amount < 0) return false;
    const bool added = wallet_.applyTransaction(id, currency, amount);
    if (wallet_.lastWriteFailed()) note("could not write the wallet file");
    return added;
}

bool StoreComponent::addCurrencyAmount(const std::string& currency, int32_t amount) {
    if (!wallet_.add(currency, amount)) {
        note("refused to add " + std::to_string(amount) + " " + currency);
        return false;
    }
    // A failed write is logged but does not change the result: true means the wallet accepted the
    // amount, not that it is on disk.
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

bool StoreComponent::apply(const StoreEvent& e) {
    const bool refund = e.kind == StoreEvent::Kind::Refunded;
    if (refund && e.amount > wallet_.balance(e.currency))
        note("refund of " + e.productId + " exceeds the balance");  // spent bucks cannot come back
    // The refund is capped at the balance: with 30 left and 100 to take back, 30 is removed.
    if (e.transactionId.empty()) {
        // Not from the ledger: applied as it comes.
        return refund ? removeCurrencyAmount(e.currency, std::min(e.amount, wallet_.balance(e.currency)))
                      : addCurrencyAmount(e.currency, e.amount);
    }
    const bool changed = wallet_.applyTransaction(e.transactionId, e.currency, refund ? -e.amount : e.amount);
    if (wallet_.lastWriteFailed()) {
        // Not on disk: the market reports it again at the next start, when it is applied anew.
        note("could not write the wallet file");
        return changed;
    }
    // Reached even when applyTransaction() reported no change, so a transaction repeated after a
    // restart still leaves the ledger instead of coming back at each start.
    market_->finish(e.transactionId);
    return changed;
}

int StoreComponent::pump() {
    market_->poll();
    // The batch is taken out first, so listeners run without the queue's lock, and events pushed
    // meanwhile wait for the next pump().
    std::vector<StoreEvent> events = events_.takeAll();
    for (StoreEvent& e : events) {
        switch (e.kind) {
            case StoreEvent::Kind::PurchaseCompleted:
            case StoreEvent::Kind::Refunded:
                // The listener hears only of events for which apply() reported a change; the
                // others are handled silently.
                if (apply(e) && listener_) listener_(e);
                break;
            case StoreEvent::Kind::PurchaseFailed:
                note("purchase failed: " + e.message);
                if (problemListener_) problemListener_(e);
                break;
            case StoreEvent::Kind::PurchaseCancelled:
                note("purchase cancelled: " + e.productId);
                if (problemListener_) problemListener_(e);
                break;
        }
    }
    // Counts each event taken, including those no listener heard about.
    return static_cast<int>(events.size());
}

void StoreComponent::showOfferWall() {
    ++offerWallShows_;
    tellPlayer(engine::tr("Free BUCKS offers are not available on this computer."));
}

bool StoreComponent::runCommand(const std::string& name, std::string* answer) {
    if (commands_.run(name, answer)) return true;
    note("unknown platform command " + name);
    // The command table leaves the answer untouched for an unknown name, so it is cleared here to
    // keep the caller from reading old text.
    if (answer) answer->clear();
    return false;
}

void StoreComponent::addCommand(const std::string& name, PlatformCommands::Handler handler) {
    // A name already in use gets the new handler, and that includes the built-in commands.
    commands_.add(name, std::move(handler));
}

void StoreComponent::registerCommands() {
    // The handlers capture this, which stays valid because the table is a member and the component
    // cannot be copied.
    commands_.add("checkservercmd", [this] {
        ++serverChecks_;
        note("server command check: nothing pending in the sandbox");
        return std::string();
    });
    commands_.add("showinterstitial", [this] {
        ++interstitialShows_;
        tellPlayer(engine::tr("More games are not available on this computer."));
        return std::string();
    });
    commands_.add("sendsupportemail", [this] {
        ++supportMailRequests_;
        sendSupportMail();
        return std::string();
    });
    commands_.add("deviceidhash", [] { return InstallId(engine::SettingsStore::shared()).hashed(); });
}

void StoreComponent::sendSupportMail() {
    // The address can come from the settings file and goes into the URL unencoded, so it has to
    // pass this check first.
    if (!plainMailAddress(supportAddress_)) {
        tellPlayer(engine::tr("Support mail is not set up on this computer."));
        return;
    }
    std::string user;
    // Goes through the command table, so a handler replaced with addCommand() also decides which
    // id the mail carries.
    commands_.run("deviceidhash", &user);
    // Encoding turns the subject into Tower%20support, and the body starts with User%3A%20 and
    // ends with %0A%0A.
    const std::string url = "mailto:" + supportAddress_ + "?subject=" + percentEncoded("Tower support") +
                            "&body=" + percentEncoded("User: " + user + "\n\n");
    // The desktop cannot tell whether a mail program really came up (the opener succeeds even
    // when none is set up), so the player always hears where to write.
    if (!urlOpener_ || !urlOpener_(url))
        tellPlayer(engine::textf(engine::tr("No mail program could be opened. Please write to %1$s."),
                                 supportAddress_));
    else
        tellPlayer(engine::textf(engine::tr("Opening your mail program. If none opens, please write to %1$s."),
                                 supportAddress_));
}

}  // namespace store
