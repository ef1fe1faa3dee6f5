#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace store {
class StoreComponent;
}

// The game's only door to the platform side: the bucks balance and packs, the offer wall and the
// named platform commands. Static calls on the main thread; none reports an error. Store events
// (finished purchases, refunds) are made on the store's own thread and delivered by pump(),
// which the main loop calls every frame.
class StoreBridge {
  public:
    static constexpr const char* kBucksCurrency = "currency_towerbuck";

    static void initialize(bool enable);
    // Opens the store on the writable directory; balance queries work from now on.
    static void storeOpening();
    static void storeClosing();

    static int32_t getCurrencyBalance(const std::string& currencyId);
    static bool addCurrencyAmount(const std::string& currencyId, int32_t amount);
    static bool removeCurrencyAmount(const std::string& currencyId, int32_t amount);
    // Adds once per `id` (see StoreComponent::addCurrencyAmountOnce).
    static bool addCurrencyAmountOnce(const std::string& id, const std::string& currencyId, int32_t amount);

    // Product id of bucks pack 1..3 ("<prefix>.buck<n>"); empty for another number.
    static std::string productIdForPack(int packNumber);
    // Returns at once; the store credits the bucks when the purchase completes.
    static void buyCurrencyPack(const std::string& productId);
    static void showOfferWall();

    // The platform has a more-games service (none on the desktop or in the browser).
    static bool hasMoreGames();
    static void easyJavaCall(const std::string& command);
    static std::string easyJavaStringCall(const std::string& command);

    // Main thread: hands the store's pending events over; the purchase listener hears of each
    // completed purchase or refund (the game refreshes its HUD). Returns the events handled.
    static int pump();
    static void setPurchaseListener(std::function<void(const std::string& productId)> listener);
    // Hears of each purchase that failed (with the market's reason) or that the player cancelled.
    static void setPurchaseProblemListener(
        std::function<void(const std::string& productId, bool cancelled, const std::string& reason)>
            listener);
    // Hears the short messages for the player: a command or service this computer does not have.
    static void setNoticeListener(std::function<void(const std::string& message)> listener);

    // A problem the player should hear about (a damaged wallet file), else empty.
    static std::string storeProblem();
    // The open store component, or nullptr (tests and the sandbox tools).
    static store::StoreComponent* component();
};
