/*
 * Runs the store's named commands and the pieces beneath them: the SHA-256 digest, the install id
 * with its hash, and the support mail. Most tests put a StoreComponent on a temporary writable
 * directory and replace its URL opener or notice listener with lambdas, so that effects can be
 * read back as counters and strings. The id lives in the shared SettingsStore, so the temporary
 * directory has to be set up before anything touches the store. Resetting the shared store stands
 * for a restart, and scripted random draws make a new id predictable.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <vector>

#include "TempWritableDir.h"
#include "engine/base/Random.h"
#include "engine/storage/SettingsStore.h"
#include "store/InstallId.h"
#include "store/Sha256.h"
#include "store/StoreComponent.h"

namespace {

// The long text is 56 bytes. With the 0x80 byte and the 8 byte length it needs 65, one more than a
// block holds, so the padding spills into a second block. The binary case passes its length of 3
// because the first byte is zero and would otherwise end the string.
TEST(Sha256, KnownDigests) {
    EXPECT_EQ(store::sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(store::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks of padding.
    EXPECT_EQ(store::sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // Bytes that are not text, and a million of them.
    EXPECT_EQ(store::sha256Hex(std::string("\x00\xff\x80", 3)),
              "f742b965f156c10374bc23aea96e3a8aff8facd6fc079defeaa30219ad86f211");
    // A million bytes is exactly 15625 blocks of 64, so the padding forms a block of its own.
    EXPECT_EQ(store::sha256Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(PlatformCommands, SandboxActionsAreHarmlessAndCounted) {
    TempWritableDir dir;
    store::StoreComponent c;
    // Stands in for the system's opener, so the support mail command starts no mail program during
    // the test.
    c.setUrlOpener([](const std::string&) { return true; });
    EXPECT_TRUE(c.runCommand("checkservercmd"));
    EXPECT_TRUE(c.runCommand("showinterstitial"));
    EXPECT_TRUE(c.runCommand("sendsupportemail"));
    c.showOfferWall();
    EXPECT_EQ(c.serverChecks(), 1);
    EXPECT_EQ(c.interstitialShows(), 1);
    EXPECT_EQ(c.supportMailRequests(), 1);
    EXPECT_EQ(c.offerWallShows(), 1);
    // Showing the offer wall must not credit any bucks by itself.
    EXPECT_EQ(c.getCurrencyBalance(store::StoreComponent::kBucks), 0);

    // Filled beforehand to show that an unknown command clears the caller's answer as well as
    // returning false.
    std::string answer = "x";
    EXPECT_FALSE(c.runCommand("formatdisk", &answer));
    EXPECT_EQ(answer, "");

    int visits = 0;
    // A command added at run time is found by its full name, colon included, and succeeds even
    // though its answer is empty.
    c.addCommand("visit:puzzle", [&] {
        ++visits;
        return std::string();
    });
    EXPECT_TRUE(c.runCommand("visit:puzzle"));
    EXPECT_EQ(visits, 1);
}

TEST(PlatformCommands, DeviceIdHashIsStableAndSaltedAcrossRestarts) {
    TempWritableDir dir;
    std::string first;
    std::string id;
    {
        // The four 32-bit draws become the 32 hex digits of the id, in order. The script is not
        // passed to the component, so it has to be alive while the id is first made, and it ends
        // with this block.
        engine::ScriptedRandom draws({0x11111111, 0x22222222, 0x33333333, 0x44444444});
        store::StoreComponent c;
        ASSERT_TRUE(c.runCommand("deviceidhash", &first));
        // Read through a separate InstallId on the same settings, which must find the id the
        // command has just stored instead of making another.
        id = store::InstallId(engine::SettingsStore::shared()).id();
    }
    EXPECT_EQ(id, "11111111222222223333333344444444");
    // The value existing installs already report for this id: the hash must never change.
    EXPECT_EQ(first, "2cc9472dc7e9ff13");
    ASSERT_EQ(first.size(), 16u);
    for (char ch : first) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(ch)));
    // Salted: not a prefix of the bare id's digest.
    EXPECT_NE(store::sha256Hex(id).substr(0, 16), first);

    // Drops the settings held in memory, so the second component has to get the id from what was
    // saved. The scripted draws are gone by now, and a newly made id would give another hash.
    engine::SettingsStore::resetShared();  // as after a restart
    store::StoreComponent again;
    std::string second;
    ASSERT_TRUE(again.runCommand("deviceidhash", &second));
    EXPECT_EQ(second, first);
}

// Each block has its own directory. In a shared one the second install would find the first one's
// id already stored and the hashes would be equal.
TEST(PlatformCommands, DifferentInstallsGetDifferentIds) {
    std::string a;
    std::string b;
    {
        TempWritableDir dir;
        engine::ScriptedRandom draws({1, 2, 3, 4});
        a = store::InstallId(engine::SettingsStore::shared()).hashed();
    }
    {
        TempWritableDir dir;
        engine::ScriptedRandom draws({5, 6, 7, 8});
        b = store::InstallId(engine::SettingsStore::shared()).hashed();
    }
    EXPECT_NE(a, b);
}

}  // namespace

namespace {

struct MailCase {
    const char* settings;  // storeconfig.json, or null for none
    bool openerWorks;
    const char* urlStart;  // what the mail program gets, or "" when nothing is opened
    const char* notice;    // what the player is told, or "" for nothing
};

class SupportMail : public ::testing::TestWithParam<MailCase> {};

// The command returns true in every case, even when the address is refused or no program opens.
// The outcome shows only in the URL and the notice.
TEST_P(SupportMail, OpensAMailtoAddressFromTheSettingsOrSaysWhyNot) {
    const MailCase& m = GetParam();
    TempWritableDir dir;
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // the component is created. Without the file, the component falls back to a built-in address.
    if (m.settings) std::ofstream(dir.file("storeconfig.json")) << m.settings;
    store::StoreComponent c;
    std::vector<std::string> opened, told;
    // Records the URL before reporting the result, so a failing opener still leaves one entry to
    // check.
    c.setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return m.openerWorks;
    });
    c.setNoticeListener([&](const std::string& text) { told.push_back(text); });
    ASSERT_TRUE(c.runCommand("sendsupportemail"));
    if (*m.urlStart) {
        ASSERT_EQ(opened.size(), 1u);
        // Searching backwards from position 0 can match only at the start, which makes this a test
        // for a prefix.
        EXPECT_EQ(opened[0].rfind(m.urlStart, 0), 0u) << opened[0];
        std::string user;
        c.runCommand("deviceidhash", &user);
        // The encoded text is "User: " followed by the device id hash, so the mail carries the
        // same value the command reports. Hex digits need no encoding.
        EXPECT_NE(opened[0].find("body=User%3A%20" + user), std::string::npos) << opened[0];
    } else {
        EXPECT_TRUE(opened.empty());
    }
    if (*m.notice) {
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], m.notice);
    } else {
        EXPECT_TRUE(told.empty());
    }
}

// The last three addresses are refused for a question mark, which would start mail header fields,
// for a second @, and for a host without a dot. For these the opener would succeed if called, so
// an empty list shows the refusal came first.
INSTANTIATE_TEST_SUITE_P(
    Cases, SupportMail,
    ::testing::Values(MailCase{R"({"supportEmail": "help@example.org"})", true,
                               "mailto:help@example.org?subject=Tower%20support&",
                               "Opening your mail program. If none opens, please write to help@example.org."},
                      MailCase{
                          nullptr, true, "mailto:support@tower.invalid?",
                          "Opening your mail program. If none opens, please write to support@tower.invalid."},
                      MailCase{R"({"supportEmail": "help@example.org"})", false, "mailto:help@example.org?",
                               "No mail program could be opened. Please write to help@example.org."},
                      // Anything that could add a recipient or a header is refused.
                      MailCase{R"({"supportEmail": "help@example.org?cc=all@example.org"})", true, "",
                               "Support mail is not set up on this computer."},
                      MailCase{R"({"supportEmail": "a@b@example.org"})", true, "",
                               "Support mail is not set up on this computer."},
                      MailCase{R"({"supportEmail": "help@localhost"})", true, "",
                               "Support mail is not set up on this computer."}));

TEST(PlatformCommands, ServicesTheDesktopLacksTellThePlayer) {
    TempWritableDir dir;
    store::StoreComponent c;
    std::vector<std::string> told;
    c.setNoticeListener([&](const std::string& text) { told.push_back(text); });
    c.runCommand("showinterstitial");
    c.showOfferWall();
    c.runCommand("checkservercmd");  // runs by itself at each start: nothing to say
    // Comparing whole lists checks the order too, and that the server check added no third notice.
    EXPECT_EQ(told, (std::vector<std::string>{"More games are not available on this computer.",
                                              "Free BUCKS offers are not available on this computer."}));
}

}  // namespace
