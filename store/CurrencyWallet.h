#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace store {

// Virtual-currency balances kept in their own file in the writable directory. Every change is
// written at once and atomically. A damaged file (unreadable, not a wallet, nested too deep or far
// too large) is moved aside and reported (damagedFileKeptAs, problem); the wallet then starts from
// zero but never writes over a file it could not read. A folder in the file's place is reported
// too, since no balance could be kept.
class CurrencyWallet {
  public:
    // Loads `path`; a missing file is a fresh wallet.
    explicit CurrencyWallet(std::string path);

    int32_t balance(const std::string& currency) const;
    // False for a negative amount; otherwise raised, saturating at INT32_MAX.
    bool add(const std::string& currency, int32_t amount);
    // False for a negative amount or one above the balance; otherwise lowered.
    bool remove(const std::string& currency, int32_t amount);

    // Applies one market transaction (delta > 0 credits, < 0 takes back, floored at 0) unless its
    // id is already recorded. The id and the new balance are written in the same atomic write,
    // so a transaction the market reports again after a crash is never applied twice. False when
    // the id was already applied.
    bool applyTransaction(const std::string& id, const std::string& currency, int32_t delta);
    bool hasTransaction(const std::string& id) const;

    const std::string& path() const { return path_; }
    // Where a damaged wallet file was moved (empty when the file was fine or absent).
    const std::string& damagedFileKeptAs() const { return damagedAs_; }
    // What the player should hear about the wallet file at start; empty when all is well.
    const std::string& problem() const { return problem_; }
    bool lastWriteFailed() const { return lastWriteFailed_; }

  private:
    void load();
    bool save();

    std::string path_;
    std::map<std::string, int32_t> balances_;
    std::deque<std::string> transactions_;  // most recent last, bounded
    std::string damagedAs_;
    std::string problem_;
    bool canWrite_ = true;
    bool lastWriteFailed_ = false;
};

}  // namespace store
