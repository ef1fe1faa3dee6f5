/*
 * Runs the store component against its sandbox market, from request to credit. A purchase is asked
 * for by product id, the market settles it, and pump() then changes the wallet and calls the
 * listener on the pumping thread. Tests that need a settled market call waitForMarket() before
 * pump(), whose return value counts the market reports handled. A TempWritableDir is declared
 * ahead of every component, so the component is destroyed first, and a second one opened over the
 * same folder finds the saved balance.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <thread>
#include <vector>

#include "TempWritableDir.h"
#include "store/StoreComponent.h"

namespace {

const char* const kBucks = store::StoreComponent::kBucks;

// Zero delay lets the market settle at once; the worker mode stays at its default.
store::StoreComponent::Options fast() {
    store::StoreComponent::Options o;
    o.purchaseDelay = std::chrono::milliseconds(0);
    return o;
}

TEST(SandboxMarket, PackIdsUseTheDefaultPrefix) {
    TempWritableDir dir;
    store::StoreComponent c(fast());
    EXPECT_EQ(c.productIdForPack(1), "local.tower.sandbox.buck1");
    EXPECT_EQ(c.productIdForPack(3), "local.tower.sandbox.buck3");
    // Packs are numbered from 1 to 3; a number on either side gives an empty id.
    EXPECT_EQ(c.productIdForPack(0), "");
    EXPECT_EQ(c.productIdForPack(4), "");
}

TEST(SandboxMarket, PrefixComesFromTheStoreSettings) {
    TempWritableDir dir;
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // the component is built.
    std::ofstream(dir.file("storeconfig.json")) << R"({"productIdPrefix": "org.example.tower"})";
    store::StoreComponent c(fast());
    EXPECT_EQ(c.productIdForPack(2), "org.example.tower.buck2");
}

TEST(SandboxMarket, PurchasesAreCreditedOnlyWhenPumped) {
    TempWritableDir dir;
    store::StoreComponent c(fast());
    std::vector<std::string> heard;
    std::thread::id listenerThread;
    c.setEventListener([&](const store::StoreEvent& e) {
        heard.push_back(e.productId);
        listenerThread = std::this_thread::get_id();
    });

    const int amounts[] = {10, 100, 1000};
    int expected = 0;
    // The expected balance runs 0, 10, 110, 1110, each step appearing only after that round's
    // pump().
    for (int pack = 1; pack <= 3; ++pack) {
        c.buyCurrencyPack(c.productIdForPack(pack));
        c.waitForMarket();
        // The market has finished, but nothing reaches the wallet off the main loop.
        EXPECT_EQ(c.getCurrencyBalance(kBucks), expected);
        EXPECT_EQ(c.pump(), 1);
        expected += amounts[pack - 1];
        EXPECT_EQ(c.getCurrencyBalance(kBucks), expected);
    }
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(listenerThread, std::this_thread::get_id());
    EXPECT_EQ(c.pump(), 0);
}

TEST(SandboxMarket, UnknownProductFailsWithoutCreditOrListener) {
    TempWritableDir dir;
    store::StoreComponent c(fast());
    int heard = 0;
    c.setEventListener([&](const store::StoreEvent&) { ++heard; });
    c.buyCurrencyPack("local.tower.sandbox.buck9");
    c.waitForMarket();
    // A failed purchase is still one handled report, although the listener stays silent and the
    // balance does not move.
    EXPECT_EQ(c.pump(), 1);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(c.getCurrencyBalance(kBucks), 0);
    ASSERT_FALSE(c.log().empty());
    EXPECT_NE(c.log().back().find("buck9"), std::string::npos);
}

TEST(SandboxMarket, RefundTakesBackNoMoreThanTheBalance) {
    TempWritableDir dir;
    store::StoreComponent c(fast());
    c.buyCurrencyPack(c.productIdForPack(2));
    c.waitForMarket();
    c.pump();
    // Spending 70 of the 100 leaves 30, so the refund of 100 can take only 30 and the balance
    // stops at 0 instead of reaching -70.
    ASSERT_TRUE(c.removeCurrencyAmount(kBucks, 70));
    c.simulateRefund(c.productIdForPack(2));
    c.waitForMarket();
    c.pump();
    EXPECT_EQ(c.getCurrencyBalance(kBucks), 0);
}

TEST(SandboxMarket, ManyPurchasesFromAnotherThreadAllArrive) {
    TempWritableDir dir;
    store::StoreComponent c(fast());
    std::thread buyer([&] {
        for (int i = 0; i < 50; ++i) c.buyCurrencyPack(c.productIdForPack(1));
    });
    int handled = 0;
    // One pump() may catch only some of the 50 requests while the buyer is still running, so the
    // returned counts are added up.
    while (handled < 50) {
        handled += c.pump();
        std::this_thread::yield();
    }
    buyer.join();
    EXPECT_EQ(c.getCurrencyBalance(kBucks), 500);
}

TEST(SandboxMarket, ClosingFinishesRequestedPurchasesAndTheWalletKeepsThem) {
    TempWritableDir dir;
    {
        store::StoreComponent c(fast());
        // The credit is applied before this scope ends, so the 10 seen after reopening comes from
        // the saved wallet.
        c.buyCurrencyPack(c.productIdForPack(1));
        c.waitForMarket();
        c.pump();
    }
    store::StoreComponent reopened(fast());
    EXPECT_EQ(reopened.getCurrencyBalance(kBucks), 10);
}

// Without threads (the browser) the market settles on the main loop, inside pump(): the same
// events, heard on the same thread, the delay kept, and waiting or closing settles what is asked.
TEST(SandboxMarket, OnTheMainLoopPurchasesSettleWhenDueOrWhenWaitedFor) {
    struct Case {
        std::chrono::milliseconds delay;
        int settledByFirstPump;
    };
    for (const Case& k : {Case{std::chrono::milliseconds(0), 2}, Case{std::chrono::hours(1), 0}}) {
        // Failures are labelled with the delay in milliseconds, 0 or 3600000.
        SCOPED_TRACE(k.delay.count());
        TempWritableDir dir;
        store::StoreComponent::Options o;
        o.purchaseDelay = k.delay;
        o.marketWorker = store::SandboxMarket::Worker::MainLoop;
        std::thread::id listenerThread;
        {
            store::StoreComponent c(o);
            c.setEventListener(
                [&](const store::StoreEvent&) { listenerThread = std::this_thread::get_id(); });
            c.buyCurrencyPack(c.productIdForPack(1));
            c.buyCurrencyPack(c.productIdForPack(2));
            EXPECT_EQ(c.getCurrencyBalance(kBucks), 0);  // nothing happens between pumps
            EXPECT_EQ(c.pump(), k.settledByFirstPump);
            // With the one-hour delay the first pump() settles nothing, and this call makes both
            // purchases due without the hour passing. The two pumps together handle 2 in either
            // case, giving 10 + 100 = 110.
            c.waitForMarket();
            EXPECT_EQ(c.pump(), 2 - k.settledByFirstPump);
            EXPECT_EQ(c.getCurrencyBalance(kBucks), 110);
            EXPECT_EQ(listenerThread, std::this_thread::get_id());
            c.buyCurrencyPack(c.productIdForPack(3));  // still pending when the store closes
        }
        store::StoreComponent reopened(fast());  // closing settled and credited it
        EXPECT_EQ(reopened.getCurrencyBalance(kBucks), 1110);
    }
}

}  // namespace
