// Purchases survive the game closing or dying between the market's completion and the credit,
// and are never credited twice.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

#include "TempWritableDir.h"
#include "engine/storage/FileUtils.h"
#include "store/StoreComponent.h"

namespace {

const char* const kBucks = store::StoreComponent::kBucks;

store::StoreComponent::Options fast() {
    store::StoreComponent::Options o;
    o.purchaseDelay = std::chrono::milliseconds(0);
    return o;
}

// The process dies at once, as on a crash or a kill: no destructor runs.
[[noreturn]] void dieNow() {
    // SIGKILL cannot be caught, so no exit handler or buffered write runs either; only what
    // already reached the disk is left for the next start.
    kill(getpid(), SIGKILL);
    _exit(1);  // not reached
}

// Runs `body` in a child process; body ends with dieNow().
void inKilledChild(const std::function<void()>& body) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        body();
        // Reached only if the body returns without dying. It keeps the child from running the rest
        // of the test as a second process, and the normal exit then fails the signal check in the
        // parent.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child died some other way";
}

TEST(PurchaseRecovery, KilledAfterTheMarketCompletedIsCreditedOnceAtTheNextStart) {
    TempWritableDir dir;
    // The component is built inside the child because fork() copies only the calling thread; a
    // market worker started earlier would not exist there. The folder is made before the fork, so
    // both processes use the same path.
    inKilledChild([] {
        store::StoreComponent c(fast());
        c.buyCurrencyPack(c.productIdForPack(2));
        c.waitForMarket();  // completed and reported, never pumped
        dieNow();
    });
    int heard = 0;
    {
        store::StoreComponent next(fast());
        next.setEventListener([&](const store::StoreEvent&) { ++heard; });
        // The child died before any credit, so the balance starts at 0. The finished purchase is
        // reported again by the market and needs a pump() like a new one.
        EXPECT_EQ(next.getCurrencyBalance(kBucks), 0);
        EXPECT_EQ(next.pump(), 1);
        EXPECT_EQ(next.getCurrencyBalance(kBucks), 100);
        EXPECT_EQ(next.unfinishedTransactions(), 0u);
    }
    EXPECT_EQ(heard, 1);
    store::StoreComponent after(fast());
    // The credit was acknowledged in the previous run, so the market has nothing left to report
    // and the balance stays at 100.
    EXPECT_EQ(after.pump(), 0);
    EXPECT_EQ(after.getCurrencyBalance(kBucks), 100);
}

TEST(PurchaseRecovery, KilledAfterTheCreditButBeforeTheMarketHeardIsNotCreditedAgain) {
    TempWritableDir dir;
    const std::string ledger = dir.file(store::StoreComponent::kMarketLedgerFile);
    const std::string copy = dir.file("ledger-before-credit");
    inKilledChild([&] {
        store::StoreComponent c(fast());
        c.buyCurrencyPack(c.productIdForPack(1));
        c.waitForMarket();
        // The copy must be taken after the market has completed and before pump(), while the
        // ledger still lists the purchase. Putting it back later leaves a wallet holding the 10
        // beside a ledger that still calls the purchase unfinished.
        std::filesystem::copy_file(ledger, copy);
        c.pump();  // credited and acknowledged
        // Dying before the acknowledgement reached the market: its ledger still has the purchase.
        std::filesystem::copy_file(copy, ledger, std::filesystem::copy_options::overwrite_existing);
        dieNow();
    });
    store::StoreComponent next(fast());
    int heard = 0;
    next.setEventListener([&](const store::StoreEvent&) { ++heard; });
    EXPECT_EQ(next.getCurrencyBalance(kBucks), 10);
    // The repeated report counts as handled, yet the saved wallet already includes it: the balance
    // stays at 10 and the listener is not called. It is acknowledged all the same, or it would
    // return at every start.
    EXPECT_EQ(next.pump(), 1) << "the market reports it again";
    EXPECT_EQ(next.getCurrencyBalance(kBucks), 10);
    EXPECT_EQ(heard, 0) << "nothing changed";
    EXPECT_EQ(next.unfinishedTransactions(), 0u) << "acknowledged now";
}

TEST(PurchaseRecovery, ClosingBeforeThePumpStillCreditsOnce) {
    TempWritableDir dir;
    {
        store::StoreComponent c(fast());
        c.buyCurrencyPack(c.productIdForPack(1));
        c.buyCurrencyPack(c.productIdForPack(3));
        // Closed at once: the market finishes both while the component goes away.
    }
    store::StoreComponent reopened(fast());
    // Closing credits both packs, 10 + 1000, so the balance is there before any pump() and the
    // pump that follows finds nothing.
    EXPECT_EQ(reopened.getCurrencyBalance(kBucks), 1010);
    EXPECT_EQ(reopened.pump(), 0);
    EXPECT_EQ(reopened.getCurrencyBalance(kBucks), 1010);
}

TEST(PurchaseRecovery, RefundsAreTakenBackOnceToo) {
    TempWritableDir dir;
    store::StoreComponent c(fast());
    c.buyCurrencyPack(c.productIdForPack(2));
    c.buyCurrencyPack(c.productIdForPack(1));
    c.simulateRefund(c.productIdForPack(2));
    c.waitForMarket();
    // Two purchases and one refund make three reports: 100 + 10 - 100 leaves 10.
    EXPECT_EQ(c.pump(), 3);
    EXPECT_EQ(c.getCurrencyBalance(kBucks), 10);
    EXPECT_EQ(c.unfinishedTransactions(), 0u);
}

TEST(PurchaseRecovery, CancelledAndDeclinedPurchasesReachTheMainThreadAndCreditNothing) {
    TempWritableDir dir;
    store::StoreComponent c(fast());
    std::vector<store::StoreEvent::Kind> problems;
    int credited = 0;
    c.setProblemListener([&](const store::StoreEvent& e) { problems.push_back(e.kind); });
    c.setEventListener([&](const store::StoreEvent&) { ++credited; });
    // The outcome is set before the purchase it should affect and is used up by it, which is why
    // the third purchase completes without a reset.
    c.simulateNextOutcome(store::SandboxMarket::Outcome::Cancel);
    c.buyCurrencyPack(c.productIdForPack(1));
    c.simulateNextOutcome(store::SandboxMarket::Outcome::Fail);
    c.buyCurrencyPack(c.productIdForPack(1));
    c.buyCurrencyPack(c.productIdForPack(1));  // back to completing
    c.waitForMarket();
    EXPECT_EQ(c.pump(), 3);
    // Problems arrive in the order the purchases were requested, through their own listener; the
    // event listener hears only the completed one.
    EXPECT_EQ(problems, (std::vector<store::StoreEvent::Kind>{store::StoreEvent::Kind::PurchaseCancelled,
                                                              store::StoreEvent::Kind::PurchaseFailed}));
    EXPECT_EQ(credited, 1);
    EXPECT_EQ(c.getCurrencyBalance(kBucks), 10);
    EXPECT_EQ(c.unfinishedTransactions(), 0u);
}

TEST(PurchaseRecovery, ADamagedLedgerIsKeptAsideAndTheStoreStillStarts) {
    TempWritableDir dir;
    // The text breaks off inside a key, so it cannot be parsed as JSON.
    std::ofstream(dir.file(store::StoreComponent::kMarketLedgerFile)) << "{\"version\": 1, \"unfin";
    store::StoreComponent c(fast());
    // Nothing can be recovered from the damaged ledger, so the first pump() has no reports; the
    // purchase below shows that a new ledger works.
    EXPECT_EQ(c.pump(), 0);
    c.buyCurrencyPack(c.productIdForPack(1));
    c.waitForMarket();
    EXPECT_EQ(c.pump(), 1);
    EXPECT_EQ(c.getCurrencyBalance(kBucks), 10);
    bool keptAside = false;
    // rfind() with position 0 tests for a prefix only, leaving the rest of the kept file's name
    // open.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        keptAside |= entry.path().filename().string().rfind("sandboxmarket.json.damaged", 0) == 0;
    EXPECT_TRUE(keptAside);
}

}  // namespace
