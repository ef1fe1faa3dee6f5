/*
 * Checks the two currencies: coins, which the world counts itself, and bucks, which it reads from
 * and spends through the store. The coin tests cover refusals and the upper limit. The bucks tests
 * also close and reopen the store, damage its wallet file, and follow a purchase until pump()
 * delivers it. Bucks can be read only while the store is open, so the order of closing, editing
 * and opening matters.
 */
#include <climits>
#include <fstream>

#include "engine/storage/FileUtils.h"
#include "store/StoreComponent.h"
#include "world_test_support.h"

namespace {

class WorldMoney : public WorldTest {};

TEST_F(WorldMoney, Coins) {
    TarnWorld* w = emptyWorld();
    // Zero is accepted even with nothing in the till, negative amounts are refused by both calls,
    // and a refused call leaves the total as it was.
    EXPECT_TRUE(w->consumeCoin(0));
    EXPECT_FALSE(w->consumeCoin(1));
    EXPECT_EQ(w->getTotalCoins(), 0);
    EXPECT_FALSE(w->addCoin(-5));
    EXPECT_TRUE(w->addCoin(0));
    EXPECT_TRUE(w->addCoin(100));
    EXPECT_FALSE(w->consumeCoin(-1));
    EXPECT_FALSE(w->consumeCoin(101));
    EXPECT_TRUE(w->consumeCoin(100));
    EXPECT_EQ(w->getTotalCoins(), 0);
}

TEST_F(WorldMoney, AddCoinSaturatesInsteadOfWrapping) {
    TarnWorld* w = emptyWorld();
    w->setTotalCoins(INT32_MAX - 10);
    EXPECT_TRUE(w->addCoin(10));
    EXPECT_EQ(w->getTotalCoins(), INT32_MAX);
    // The call still reports success at the limit, although the surplus is lost.
    EXPECT_TRUE(w->addCoin(INT32_MAX));
    EXPECT_EQ(w->getTotalCoins(), INT32_MAX);
    EXPECT_TRUE(w->consumeCoin(1));
    EXPECT_EQ(w->getTotalCoins(), INT32_MAX - 1);
}

TEST_F(WorldMoney, Bucks) {
    TarnWorld* w = emptyWorld();
    const std::string wallet = engine::FileUtils::instance().writableFile("wallet.json");
    EXPECT_TRUE(w->addCash(0));
    EXPECT_FALSE(engine::FileUtils::isFileExist(wallet)) << "adding 0 bucks must not touch the store";
    EXPECT_TRUE(w->consumeCashreason(0, "AccBuilding"));
    EXPECT_FALSE(w->addCash(-1));
    EXPECT_FALSE(w->consumeCashreason(-1, "FireNow"));
    EXPECT_FALSE(w->consumeCashreason(1, "FireNow"));

    EXPECT_TRUE(w->addCash(12));
    EXPECT_EQ(w->getCashCount(), 12);
    // Asking for 13 with 12 in hand is refused outright; nothing is taken in part.
    EXPECT_FALSE(w->consumeCashreason(13, "SpecialShop"));
    EXPECT_EQ(w->getCashCount(), 12);
    EXPECT_TRUE(w->consumeCashreason(12, "SpecialShop"));
    EXPECT_EQ(w->getCashCount(), 0);
}

TEST_F(WorldMoney, BucksSurviveARestartOfTheStore) {
    TarnWorld* w = emptyWorld();
    ASSERT_TRUE(w->addCash(40));
    ASSERT_TRUE(w->consumeCashreason(15, "UpgradeShop"));
    // Closing and opening forces the balance to come back from the saved wallet: 40 - 15 = 25.
    StoreBridge::storeClosing();
    EXPECT_EQ(w->getCashCount(), 0) << "no balance while the store is closed";
    StoreBridge::storeOpening();
    EXPECT_EQ(w->getCashCount(), 25);
    EXPECT_EQ(StoreBridge::storeProblem(), "");
}

TEST_F(WorldMoney, DamagedWalletIsKeptAsideAndReported) {
    TarnWorld* w = emptyWorld();
    ASSERT_TRUE(w->addCash(40));
    StoreBridge::storeClosing();
    const std::string wallet = engine::FileUtils::instance().writableFile("wallet.json");
    // The file is cut off in the middle of a key while the store is closed. The temporary stream
    // closes at the end of the statement, so the text is on disk before the store opens.
    std::ofstream(wallet, std::ios::trunc) << "{\"version\":1,\"balances\":{\"currency_to";
    StoreBridge::storeOpening();

    EXPECT_EQ(w->getCashCount(), 0);
    const std::string problem = StoreBridge::storeProblem();
    EXPECT_NE(problem.find("damaged"), std::string::npos) << problem;
    const std::string kept = StoreBridge::component()->wallet().damagedFileKeptAs();
    ASSERT_FALSE(kept.empty());
    // The damaged text is preserved unchanged under the new name, so its contents are not lost.
    EXPECT_EQ(engine::FileUtils::readFile(kept).value_or(""), "{\"version\":1,\"balances\":{\"currency_to");
}

TEST_F(WorldMoney, BoughtPacksArriveThroughThePump) {
    TarnWorld* w = emptyWorld();
    int heard = 0;
    StoreBridge::setPurchaseListener([&](const std::string&) { ++heard; });
    StoreBridge::buyCurrencyPack(StoreBridge::productIdForPack(2));
    StoreBridge::component()->waitForMarket();
    // The market has finished, yet the balance stays 0 until pump() hands the purchase over.
    EXPECT_EQ(w->getCashCount(), 0);
    EXPECT_EQ(StoreBridge::pump(), 1);
    EXPECT_EQ(w->getCashCount(), 100);
    EXPECT_EQ(heard, 1);
    // The listener refers to the local counter, so it has to be removed before the test returns.
    StoreBridge::setPurchaseListener(nullptr);
}

TEST_F(WorldMoney, PlatformCommandsThroughTheBridge) {
    const std::string hash = StoreBridge::easyJavaStringCall("deviceidhash");
    EXPECT_EQ(hash.size(), 16u);
    EXPECT_EQ(StoreBridge::easyJavaStringCall("deviceidhash"), hash);
    StoreBridge::easyJavaCall("checkservercmd");
    StoreBridge::showOfferWall();
    EXPECT_EQ(StoreBridge::component()->serverChecks(), 1);
    EXPECT_EQ(StoreBridge::component()->offerWallShows(), 1);
    EXPECT_EQ(StoreBridge::easyJavaStringCall("nosuchcommand"), "");
}

}  // namespace
