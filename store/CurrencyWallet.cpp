/*
 * Holds currency balances and the ids of applied market transactions in memory and mirrors both to
 * one JSON file. The constructor loads the file once; after that each accepted change updates
 * memory and then rewrites the whole document through `save`. Loading also settles whether writing
 * is allowed: `canWrite_` turns false when the path is blocked or a damaged file could not be
 * moved away, and the wallet then works in memory only. The result of a write is reported through
 * `lastWriteFailed`, not through the return values of the changing methods.
 */
#include "store/CurrencyWallet.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/JsonLimits.h"
#include "engine/text/Translator.h"

namespace store {

namespace {
constexpr int kFormatVersion = 1;
// Ids of applied transactions kept in the file. The market forgets a transaction once it has been
// acknowledged, so only the latest few can ever come back.
constexpr size_t kTransactionsKept = 256;

// Balances from a wallet document, or false when any part of it is not what we write.
bool parseBalances(const std::string& text, std::map<std::string, int32_t>& out,
                   std::deque<std::string>& transactions) {
    // Checked on the raw text, so a document nested too deep is refused before the parser builds
    // it.
    if (!engine::JsonLimits::nestingWithin(text)) return false;
    // Exceptions are switched off here: malformed text yields a discarded value, which fails the
    // object test below.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return false;
    auto version = doc.find("version");
    auto balances = doc.find("balances");
    if (version == doc.end() || !version->is_number_integer() || version->get<int64_t>() != kFormatVersion)
        return false;
    if (balances == doc.end() || !balances->is_object()) return false;
    for (auto& [id, v] : balances->items()) {
        if (!v.is_number_integer()) return false;
        // Read as 64 bits so the range test sees the real number: 2147483648 is refused instead of
        // wrapping to a negative balance.
        const int64_t n = v.get<int64_t>();
        if (n < 0 || n > std::numeric_limits<int32_t>::max()) return false;
        out[id] = static_cast<int32_t>(n);
    }
    auto applied = doc.find("transactions");  // absent in wallets written before it existed
    if (applied != doc.end()) {
        if (!applied->is_array()) return false;
        for (auto& t : *applied) {
            if (!t.is_string()) return false;
            // Ids are stored oldest first, so trimming from the front keeps the newest: of 300 ids
            // the first 44 go.
            transactions.push_back(t.get<std::string>());
        }
        while (transactions.size() > kTransactionsKept) transactions.pop_front();
    }
    return true;
}
}  // namespace

CurrencyWallet::CurrencyWallet(std::string path) : path_(std::move(path)) {
    load();
}

void CurrencyWallet::load() {
    if (engine::FileUtils::isBlockedPath(path_)) {
        // A folder where the file belongs: every write would fail, so say so at start.
        canWrite_ = false;
        problem_ = engine::textf(
            engine::tr("Bucks cannot be saved: %1$s is not a file; bucks bought now are lost at exit."),
            path_);
        return;
    }
    // Nothing is written yet for a new wallet; the first change creates the file.
    if (!engine::FileUtils::isFileExist(path_)) return;
    bool tooLarge = false;
    auto text = engine::FileUtils::readFile(path_, engine::JsonLimits::kMaxSmallFileBytes, &tooLarge);
    // Parsing fills locals, so a document refused halfway through leaves the members empty rather
    // than partly loaded.
    std::map<std::string, int32_t> parsed;
    std::deque<std::string> applied;
    if (text && parseBalances(*text, parsed, applied)) {
        balances_ = std::move(parsed);
        transactions_ = std::move(applied);
        return;
    }
    // Once the file has been moved, `canWrite_` stays true and the next save starts a new file at
    // `path_`.
    damagedAs_ = engine::AtomicFile::keepAside(path_);
    if (damagedAs_.empty()) {
        // The damaged file is still in place: leave it alone rather than replace it.
        canWrite_ = false;
        problem_ =
            engine::textf(tooLarge ? engine::tr("Your bucks wallet is far too large to be a wallet and could "
                                                "not be moved aside from %1$s; the balance starts at 0 and "
                                                "bucks are not saved.")
                                   : engine::tr("Your bucks wallet could not be read and could not be moved "
                                                "aside from %1$s; the balance starts at 0 and bucks are not "
                                                "saved."),
                          path_);
    } else {
        problem_ =
            engine::textf(tooLarge ? engine::tr("Your bucks wallet is far too large to be a wallet; it was "
                                                "kept as %1$s and the balance starts at 0.")
                                   : engine::tr("Your bucks wallet could not be read; it was kept as %1$s "
                                                "and the balance starts at 0."),
                          damagedAs_);
    }
}

bool CurrencyWallet::save() {
    // The change that led here stays in memory, but it is flagged as not saved.
    if (!canWrite_) {
        lastWriteFailed_ = true;
        return false;
    }
    nlohmann::json balances = nlohmann::json::object();
    for (const auto& [id, n] : balances_) balances[id] = n;
    nlohmann::json doc = {{"version", kFormatVersion}, {"balances", balances}};
    // The key is left out when there are no ids, which `parseBalances` accepts.
    if (!transactions_.empty()) doc["transactions"] = transactions_;
    lastWriteFailed_ = !engine::AtomicFile::write(path_, doc.dump(2));
    return !lastWriteFailed_;
}

int32_t CurrencyWallet::balance(const std::string& currency) const {
    auto it = balances_.find(currency);
    return it == balances_.end() ? 0 : it->second;
}

bool CurrencyWallet::add(const std::string& currency, int32_t amount) {
    if (amount < 0) return false;
    // Added in 64 bits so the sum cannot overflow before it is capped: 2147483000 + 1000 gives
    // 2147484000, stored as 2147483647.
    const int64_t raised = static_cast<int64_t>(balance(currency)) + amount;
    balances_[currency] =
        static_cast<int32_t>(std::min<int64_t>(raised, std::numeric_limits<int32_t>::max()));
    save();
    return true;
}

bool CurrencyWallet::remove(const std::string& currency, int32_t amount) {
    // Refusing more than the balance keeps it from going below zero. An unknown currency counts as
    // 0, so only an amount of 0 passes for it.
    if (amount < 0 || amount > balance(currency)) return false;
    balances_[currency] = balance(currency) - amount;
    save();
    return true;
}

bool CurrencyWallet::hasTransaction(const std::string& id) const {
    return std::find(transactions_.begin(), transactions_.end(), id) != transactions_.end();
}

bool CurrencyWallet::applyTransaction(const std::string& id, const std::string& currency, int32_t delta) {
    if (hasTransaction(id)) return false;
    // Taking back more than is left stops at zero: 30 with a delta of -50 gives -20, stored as 0,
    // and the transaction still counts as applied.
    const int64_t changed = static_cast<int64_t>(balance(currency)) + delta;
    balances_[currency] =
        static_cast<int32_t>(std::clamp<int64_t>(changed, 0, std::numeric_limits<int32_t>::max()));
    // Recorded before `save`, so the id and the balance it changed reach the file together.
    transactions_.push_back(id);
    while (transactions_.size() > kTransactionsKept) transactions_.pop_front();
    save();
    // True means applied in memory, even when the write failed.
    return true;
}

}  // namespace store
