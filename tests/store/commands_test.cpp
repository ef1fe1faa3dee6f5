#include <gtest/gtest.h>

#include <cctype>

#include "TempWritableDir.h"
#include "engine/base/Random.h"
#include "engine/storage/SettingsStore.h"
#include "store/InstallId.h"
#include "store/Sha256.h"
#include "store/StoreComponent.h"

namespace {

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(store::sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(store::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks of padding.
    EXPECT_EQ(store::sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // Bytes that are not text, and a million of them.
    EXPECT_EQ(store::sha256Hex(std::string("\x00\xff\x80", 3)),
              "f742b965f156c10374bc23aea96e3a8aff8facd6fc079defeaa30219ad86f211");
    EXPECT_EQ(store::sha256Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(PlatformCommands, SandboxActionsAreHarmlessAndCounted) {
    TempWritableDir dir;
    store::StoreComponent c;
    EXPECT_TRUE(c.runCommand("checkservercmd"));
    EXPECT_TRUE(c.runCommand("showchartboost"));
    EXPECT_TRUE(c.runCommand("sendsupportemail"));
    c.showOfferWall();
    EXPECT_EQ(c.serverChecks(), 1);
    EXPECT_EQ(c.interstitialShows(), 1);
    EXPECT_EQ(c.supportMailRequests(), 1);
    EXPECT_EQ(c.offerWallShows(), 1);
    EXPECT_EQ(c.getCurrencyBalance(store::StoreComponent::kBucks), 0);

    std::string answer = "x";
    EXPECT_FALSE(c.runCommand("formatdisk", &answer));
    EXPECT_EQ(answer, "");

    int visits = 0;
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
        engine::ScriptedRandom draws({0x11111111, 0x22222222, 0x33333333, 0x44444444});
        store::StoreComponent c;
        ASSERT_TRUE(c.runCommand("deviceidhash", &first));
        id = store::InstallId(engine::SettingsStore::shared()).id();
    }
    EXPECT_EQ(id, "11111111222222223333333344444444");
    // The value existing installs already report for this id: the hash must never change.
    EXPECT_EQ(first, "2cc9472dc7e9ff13");
    ASSERT_EQ(first.size(), 16u);
    for (char ch : first) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(ch)));
    // Salted: not a prefix of the bare id's digest.
    EXPECT_NE(store::sha256Hex(id).substr(0, 16), first);

    engine::SettingsStore::resetShared();  // as after a restart
    store::StoreComponent again;
    std::string second;
    ASSERT_TRUE(again.runCommand("deviceidhash", &second));
    EXPECT_EQ(second, first);
}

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
