#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Clock.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/SettingsStore.h"
#include "model/ObjectDefs.h"
#include "model/StoreBridge.h"
#include "model/TarnPerson.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnTransport.h"
#include "model/TarnWorld.h"

// A fresh writable directory with the store open on it, a hand-driven clock and an
// autorelease pool drained at the end of each test.
class WorldTest : public ::testing::Test {
  protected:
    static constexpr int64_t kStart = 1700000000;

    WorldTest() : clock(kStart) {
        std::string tmpl = (std::filesystem::temp_directory_path() / "tower-model-XXXXXX").string();
        dir = mkdtemp(tmpl.data()) ? tmpl : std::string();
        engine::FileUtils::instance().setWritablePath(dir);
        engine::SettingsStore::resetShared();
        StoreBridge::storeOpening();
        ObjectDefs::sharedObjectDefs();
    }
    ~WorldTest() override {
        StoreBridge::storeClosing();
        engine::SettingsStore::resetShared();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // An empty world with the car at the lobby.
    TarnWorld* emptyWorld() {
        TarnWorld* w = TarnWorld::create();
        w->setTransport(TarnTransport::create(1, 1));
        return w;
    }

    // An open floor of the given genre on top of the world's tower.
    TarnShop* openFloor(TarnWorld* w, ShopGenre genre, int32_t type = 0) {
        engine::RefPtr<TarnShop> s = w->buildShop(genre, type);
        s->constructFinished();
        return s.get();
    }

    // A resident with the given skill in every genre, living in a fresh apartment of `w`.
    TarnPerson* resident(TarnWorld* w, int32_t skill) {
        if (!home_ || home_->getWorld() != w || home_->getResidents().size() >= 5)
            home_ = openFloor(w, ShopGenreApartment);
        TarnPerson* p = TarnPerson::create();
        p->getSkills().fill(skill);
        EXPECT_TRUE(w->movePersontoHome(p, home_));
        return p;
    }

    // Gives `shop` n workers of the given skill (hired straight into the workers list).
    void addWorkers(TarnWorld* w, TarnShop* shop, int n, int32_t skill = 1) {
        for (int i = 0; i < n; ++i) {
            TarnPerson* p = resident(w, skill);
            p->setWorkShopID(shop->getShopID());
            shop->getWorkers().push_back(static_cast<int32_t>(p->getPersonID()));
        }
    }

    GameDate now() const { return GameDate::at(engine::Clock::now()); }

    engine::AutoreleasePool pool;  // first member: drained last
    engine::ManualClock clock;
    std::string dir;

  private:
    TarnShop* home_ = nullptr;
};
