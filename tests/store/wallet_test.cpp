/*
 * Checks the currency wallet on its own, as a balance kept in memory and backed by one JSON file.
 * Restarts are imitated by building a second wallet on the same path, which must read back what
 * the first one saved. The remaining tests cover the limits of add() and remove(), and what
 * happens when the file cannot be used: the wallet starts from zero, says why in problem(), and
 * goes on working.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include "TempWritableDir.h"
#include "engine/storage/FileUtils.h"
#include "store/CurrencyWallet.h"

namespace {

const char* const kBucks = "currency_towerbuck";

// Binary mode keeps the bytes exactly as given, which the later comparison with the kept file
// relies on.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(CurrencyWallet, BalanceSurvivesARestart) {
    TempWritableDir dir;
    {
        store::CurrencyWallet w(dir.file("wallet.json"));
        EXPECT_EQ(w.balance(kBucks), 0);
        EXPECT_TRUE(w.add(kBucks, 120));
        EXPECT_TRUE(w.remove(kBucks, 20));
    }
    store::CurrencyWallet again(dir.file("wallet.json"));
    EXPECT_EQ(again.balance(kBucks), 100);
    EXPECT_TRUE(again.problem().empty());
    // No temporary file may remain beside the wallet once its changes are saved.
    EXPECT_FALSE(std::filesystem::exists(dir.file("wallet.json.tmp")));
}

TEST(CurrencyWallet, RefusesNegativeAmountsAndOverdrafts) {
    TempWritableDir dir;
    store::CurrencyWallet w(dir.file("wallet.json"));
    ASSERT_TRUE(w.add(kBucks, 5));
    EXPECT_FALSE(w.add(kBucks, -1));
    EXPECT_FALSE(w.remove(kBucks, -1));
    // Taking 6 from 5 is refused as a whole and leaves 5, while taking exactly 5 is allowed.
    // Removing zero succeeds and changes nothing.
    EXPECT_FALSE(w.remove(kBucks, 6));
    EXPECT_TRUE(w.remove(kBucks, 0));
    EXPECT_EQ(w.balance(kBucks), 5);
    EXPECT_TRUE(w.remove(kBucks, 5));
    EXPECT_EQ(w.balance(kBucks), 0);
}

TEST(CurrencyWallet, AddSaturatesInsteadOfWrapping) {
    TempWritableDir dir;
    store::CurrencyWallet w(dir.file("wallet.json"));
    ASSERT_TRUE(w.add(kBucks, INT32_MAX - 1));
    // Only 1 of the 10 fits below the limit, yet the call succeeds. A wrapped 32-bit sum would
    // have been -2147483640.
    EXPECT_TRUE(w.add(kBucks, 10));
    EXPECT_EQ(w.balance(kBucks), INT32_MAX);
    // The largest balance must also pass the range check on loading.
    store::CurrencyWallet again(dir.file("wallet.json"));
    EXPECT_EQ(again.balance(kBucks), INT32_MAX);
}

// These strings need static lifetime: the parameter list below stores only their c_str() pointers,
// which are read when the tests run.
const std::string kDeepNesting = std::string(100000, '[') + std::string(100000, ']');
// Valid JSON followed by 2097152 spaces, so only its size can get it refused.
const std::string kOversized = "{\"version\":1,\"balances\":{}}" + std::string(2 << 20, ' ');

// Any file the wallet did not write itself is kept aside and reported, never silently reused.
class DamagedWallet : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedWallet, IsKeptAsideAndReported) {
    TempWritableDir dir;
    const std::string path = dir.file("wallet.json");
    writeText(path, GetParam());
    store::CurrencyWallet w(path);
    EXPECT_EQ(w.balance(kBucks), 0);
    // Stops the test here if no file was kept, since the name is used to read it back.
    ASSERT_FALSE(w.damagedFileKeptAs().empty());
    EXPECT_NE(w.problem().find(w.damagedFileKeptAs()), std::string::npos);
    auto kept = engine::FileUtils::readFile(w.damagedFileKeptAs());
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, GetParam());

    // The fresh wallet works and is saved in the usual place.
    EXPECT_TRUE(w.add(kBucks, 3));
    store::CurrencyWallet again(path);
    EXPECT_EQ(again.balance(kBucks), 3);
    EXPECT_TRUE(again.problem().empty());
}

// Besides broken text, the list holds well-formed JSON with unusable values: a negative balance, a
// number given as a string, an unsupported version, and 4294967296, which would turn into 0 if cut
// to 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedWallet,
    ::testing::Values("",                                                       // empty
                      "{\"version\":1,\"balances\":{\"currency_towerbuck\":1",  // cut off
                      "[1,2,3]",                                                // not an object
                      "{\"version\":1,\"balances\":{\"currency_towerbuck\":-4}}",
                      "{\"version\":1,\"balances\":{\"currency_towerbuck\":4294967296}}",
                      "{\"version\":1,\"balances\":{\"currency_towerbuck\":\"7\"}}",
                      "{\"version\":2,\"balances\":{}}",
                      // refused unparsed: nested far too deep, or far larger than a wallet
                      kDeepNesting.c_str(), kOversized.c_str()));

// A folder where the wallet file belongs: every write would fail, so the wallet says so at once.
TEST(CurrencyWallet, FolderInPlaceOfTheFileIsReported) {
    TempWritableDir dir;
    const std::string path = dir.file("wallet.json");
    std::filesystem::create_directories(path);
    store::CurrencyWallet w(path);
    EXPECT_NE(w.problem().find(path), std::string::npos) << w.problem();
    // The result of add() tells only whether the amount was accepted; a failed save is reported by
    // lastWriteFailed().
    EXPECT_TRUE(w.add(kBucks, 5));
    EXPECT_TRUE(w.lastWriteFailed());
    EXPECT_EQ(w.balance(kBucks), 5) << "kept in memory for this run";
    // The folder is left in place, neither replaced by a file nor moved aside.
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(CurrencyWallet, OversizedFileIsCalledSo) {
    TempWritableDir dir;
    const std::string path = dir.file("wallet.json");
    writeText(path, kOversized);
    store::CurrencyWallet w(path);
    EXPECT_NE(w.problem().find("too large"), std::string::npos) << w.problem();
}

}  // namespace
