#pragma once

#include <cstdint>
#include <string>

namespace store {

// Something the market reports back about a purchase.
struct StoreEvent {
    enum class Kind { PurchaseCompleted, PurchaseFailed, PurchaseCancelled, Refunded };
    Kind kind = Kind::PurchaseCompleted;
    std::string productId;
    // The market's id of a completed purchase or refund; the market reports it again (after a
    // restart) until the store has acknowledged it.
    std::string transactionId;
    std::string currency;  // the currency the pack credits (empty for an unknown product)
    int32_t amount = 0;    // bucks credited (completed) or taken back (refunded)
    std::string message;   // why a purchase failed
};

}  // namespace store
