#include "engine/base/Random.h"
#include "model/WorldObserver.h"
#include "world_test_support.h"

namespace {

// Records when new comers start walking in, by the world's accumulated play time.
class RecordingObserver : public WorldObserver {
  public:
    void startNewComerWalk(TarnWorld& w, TarnPerson&) override { starts.push_back(w.getElapsedTime()); }
    std::vector<float> starts;
};

class WorldPacing : public WorldTest {
  protected:
    TarnWorld* world() {
        TarnWorld* w = emptyWorld();
        w->setObserver(&observer);
        w->getTransport()->setStatus(TPStatusStopped);  // the car is away: nobody boards
        return w;
    }
    // One tick of 1 s; the wall clock moves with it.
    void tick(TarnWorld* w, int n = 1) {
        for (int i = 0; i < n; ++i) {
            clock.advance(1);
            w->update(1.0f, now());
        }
    }
    RecordingObserver observer;
};

TEST_F(WorldPacing, FirstComerThreeSecondsAfterTheFirstTick) {
    TarnWorld* w = world();
    tick(w);  // t = 1: schedules for t = 4
    EXPECT_EQ(w->getComerState(), ComerStateWaiting);
    tick(w, 2);
    EXPECT_TRUE(observer.starts.empty());
    tick(w);
    ASSERT_EQ(observer.starts.size(), 1u);
    EXPECT_FLOAT_EQ(observer.starts[0], 4.0f);
    EXPECT_EQ(w->getComerState(), ComerStateWalkingIn);
    EXPECT_EQ(w->getComerCount(), 1);
    ASSERT_NE(w->getPendingComer(), nullptr);
    // The generator draws the floor among the finished ones; this tower has none, so door 0
    // (a VIP, one new comer in twenty, asks for no floor).
    EXPECT_EQ(w->getPendingComer()->getTargetDoorNumber(), w->getPendingComer()->isVIP() ? -1 : 0);

    // Still walking: nothing new however long it takes.
    tick(w, 30);
    EXPECT_EQ(observer.starts.size(), 1u);
    w->reachedFirstPointInQueue();
    EXPECT_EQ(w->getComersQueue().size(), 1u);
    EXPECT_EQ(w->getPendingComer(), nullptr);
    EXPECT_EQ(w->getComerState(), ComerStateIdle);
}

TEST_F(WorldPacing, LaterComersEightToTwelveSecondsAfterTheTickThatFollowsJoining) {
    for (uint32_t r : {0u, 1u, 4u, 5u, 0xFFFFFFFFu}) {
        engine::ScriptedRandom random({r});
        TarnWorld* w = world();
        tick(w, 4);
        ASSERT_EQ(observer.starts.size(), 1u);
        w->reachedFirstPointInQueue();
        observer.starts.clear();

        tick(w);  // schedules: now + 8 + r mod 5
        const float scheduled = w->getElapsedTime();
        const float delay = 8.0f + static_cast<float>(r % 5);
        while (observer.starts.empty() && w->getElapsedTime() < 100) tick(w);
        ASSERT_EQ(observer.starts.size(), 1u);
        EXPECT_FLOAT_EQ(observer.starts[0] - scheduled, delay) << "r = " << r;
        observer.starts.clear();
    }
}

TEST_F(WorldPacing, NoComerWhileTheQueueHoldsFour) {
    TarnWorld* w = world();
    for (int i = 0; i < 4; ++i) {
        tick(w);
        while (w->getComerState() != ComerStateWalkingIn) tick(w);
        w->reachedFirstPointInQueue();
    }
    ASSERT_EQ(w->getComersQueue().size(), 4u);
    const size_t started = observer.starts.size();
    tick(w, 60);
    EXPECT_EQ(observer.starts.size(), started);
    EXPECT_EQ(w->getComerState(), ComerStateWaiting) << "keeps trying every tick";

    // The car comes back to the lobby: the front boards, and the next tick brings a new comer.
    TarnPerson* front = w->getComersQueue()[0].get();
    w->getTransport()->setStatus(TPStatusIdle);
    tick(w);
    EXPECT_EQ(w->getMyNewComer(), front);
    EXPECT_EQ(w->getTransport()->getPassenger(), front);
    EXPECT_EQ(w->getTransport()->getStatus(), TPStatusStopped);
    EXPECT_EQ(w->getComersQueue().size(), 3u);
    EXPECT_EQ(observer.starts.size(), started);
    tick(w);
    EXPECT_EQ(observer.starts.size(), started + 1);
}

TEST_F(WorldPacing, IdleCarWithAnEmptyQueueStaysIdle) {
    TarnWorld* w = emptyWorld();
    w->update(1.0f, now());
    EXPECT_EQ(w->getTransport()->getStatus(), TPStatusIdle);
    EXPECT_EQ(w->getMyNewComer(), nullptr);
}

TEST_F(WorldPacing, TickCountsFloorsThatNeedATap) {
    TarnWorld* w = emptyWorld();
    w->update(1.0f, now());
    EXPECT_EQ(w->getNumOfShopNeedAction(), 0);

    TarnShop* home = openFloor(w, ShopGenreApartment);
    TarnShop* shop = openFloor(w, ShopGenreRetail);
    w->buildShop(ShopGenreRetail, 1);  // under construction
    shop->getWorkers().push_back(0);   // one worker: slot 0 needs restocking
    home->setStatus(ShopStatusRentReady);
    w->update(1.0f, now());
    EXPECT_EQ(w->getNumOfShopNeedAction(), 2);
    home->collectRent();
    w->update(1.0f, now());
    EXPECT_EQ(w->getNumOfShopNeedAction(), 1);
}

TEST_F(WorldPacing, ElevatorButtons) {
    TarnWorld* w = emptyWorld();
    w->startTransportRunningFwd();
    EXPECT_EQ(w->getTransport()->getStatus(), TPStatusRunningUp);
    w->stopTransportRunningFwd();
    EXPECT_EQ(w->getTransport()->getStatus(), TPStatusStopped);
    w->startTransportRunningBack();
    EXPECT_EQ(w->getTransport()->getStatus(), TPStatusRunningDown);
    w->stopTransportRunningBack();
    EXPECT_EQ(w->getTransport()->getStatus(), TPStatusStopped);
}

}  // namespace

namespace {

// The generator sees this world: new comers ask for a finished floor, or any floor as VIPs.
TEST_F(WorldPacing, NewComersAskForFinishedFloors) {
    TarnWorld* w = world();
    for (int i = 0; i < 3; ++i) openFloor(w, ShopGenreRetail, i);
    w->buildShop(ShopGenreRetail, 3);  // top floor still being built
    int vips = 0;
    for (int i = 0; i < 200; ++i) {
        w->genAndStartNewComerAnimation();
        ASSERT_NE(w->getPendingComer(), nullptr);
        const int32_t door = w->getPendingComer()->getTargetDoorNumber();
        if (w->getPendingComer()->isVIP()) {
            ++vips;
            EXPECT_EQ(door, -1);
        } else {
            EXPECT_TRUE(door >= 0 && door <= 2) << door;
        }
        w->reachedFirstPointInQueue();
        w->setComersQueue({});
    }
    EXPECT_GT(vips, 0);
}

}  // namespace
