/*
 * Forwards static calls to one store component held in a process-wide state. storeOpening creates
 * the component and storeClosing destroys it; while there is none, queries answer 0, false or an
 * empty string and commands do nothing. The listeners live in the state beside the component, so
 * they can be set before opening and survive a close and reopen.
 */
#include "model/StoreBridge.h"

#include <memory>

#include "store/StoreComponent.h"
#include "engine/text/Translator.h"

namespace {
struct BridgeState {
    bool enabled = true;
    std::unique_ptr<store::StoreComponent> component;
    std::function<void(const std::string&)> listener;
    std::function<void(const std::string&, bool, const std::string&)> problemListener;
    std::function<void(const std::string&)> noticeListener;
};
// Built on first use, so it does not depend on the order in which other statics are initialized.
BridgeState& state() {
    static BridgeState s;
    return s;
}
}  // namespace

// Affects only later openings: a component that is already open stays open. To keep the store
// shut, call this with false before storeOpening.
void StoreBridge::initialize(bool enable) {
    state().enabled = enable;
}

void StoreBridge::storeOpening() {
    BridgeState& s = state();
    // A second call while open changes nothing, so the running component is not replaced.
    if (!s.enabled || s.component) return;
    s.component = std::make_unique<store::StoreComponent>();
    // The listener is looked up when the event arrives, not captured here, so one set or replaced
    // after opening is the one called.
    s.component->setEventListener([](const store::StoreEvent& e) {
        if (state().listener) state().listener(e.productId);
    });
    s.component->setProblemListener([](const store::StoreEvent& e) {
        if (state().problemListener)
            state().problemListener(e.productId, e.kind == store::StoreEvent::Kind::PurchaseCancelled,
                                    e.message);
    });
    s.component->setNoticeListener([](const std::string& message) {
        if (state().noticeListener) state().noticeListener(message);
    });
}

// Pointers obtained from component() dangle after this.
void StoreBridge::storeClosing() {
    state().component.reset();
}

store::StoreComponent* StoreBridge::component() {
    return state().component.get();
}

// A 0 can mean an empty balance or a closed store.
int32_t StoreBridge::getCurrencyBalance(const std::string& currencyId) {
    auto* c = component();
    return c ? c->getCurrencyBalance(currencyId) : 0;
}

bool StoreBridge::addCurrencyAmount(const std::string& currencyId, int32_t amount) {
    auto* c = component();
    return c && c->addCurrencyAmount(currencyId, amount);
}

bool StoreBridge::addCurrencyAmountOnce(const std::string& id, const std::string& currencyId,
                                        int32_t amount) {
    auto* c = component();
    return c && c->addCurrencyAmountOnce(id, currencyId, amount);
}

bool StoreBridge::removeCurrencyAmount(const std::string& currencyId, int32_t amount) {
    auto* c = component();
    return c && c->removeCurrencyAmount(currencyId, amount);
}

std::string StoreBridge::productIdForPack(int packNumber) {
    auto* c = component();
    return c ? c->productIdForPack(packNumber) : std::string();
}

void StoreBridge::buyCurrencyPack(const std::string& productId) {
    if (auto* c = component()) c->buyCurrencyPack(productId);
}

void StoreBridge::showOfferWall() {
    if (auto* c = component()) c->showOfferWall();
}

bool StoreBridge::hasMoreGames() {
    auto* c = component();
    return c && c->hasMoreGames();
}

// With the store closed the command is dropped without a message, since the notice itself goes
// through the component.
void StoreBridge::easyJavaCall(const std::string& command) {
    // Fire-and-forget commands come from the player's taps: an unknown one still gets an answer.
    if (auto* c = component(); c && !c->runCommand(command))
        c->tellPlayer(engine::tr("That is not available on this computer."));
}

// The command's success is not passed on; with the store closed the answer is empty.
std::string StoreBridge::easyJavaStringCall(const std::string& command) {
    std::string answer;
    if (auto* c = component()) c->runCommand(command, &answer);
    return answer;
}

// Returns 0 with no component, so the main loop may call it before opening and after closing.
int StoreBridge::pump() {
    auto* c = component();
    return c ? c->pump() : 0;
}

// Replaces the previous listener; an empty function turns the reports off, as it is tested before
// the call.
void StoreBridge::setPurchaseListener(std::function<void(const std::string& productId)> listener) {
    state().listener = std::move(listener);
}

void StoreBridge::setPurchaseProblemListener(
    std::function<void(const std::string&, bool, const std::string&)> listener) {
    state().problemListener = std::move(listener);
}

void StoreBridge::setNoticeListener(std::function<void(const std::string&)> listener) {
    state().noticeListener = std::move(listener);
}

std::string StoreBridge::storeProblem() {
    auto* c = component();
    return c ? c->wallet().problem() : std::string();
}
