// Residents, jobs, evictions, deliveries and visitors as the world keeps them, without a scene.
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "model/ShopObserver.h"
#include "model/WorldObserver.h"
#include "world_test_support.h"

namespace {

// Logs what the world asks the scene to do, one line per call, naming persons and floors.
class SceneLog : public WorldObserver, public ShopObserver, public PersonPresenter {
  public:
    std::vector<std::string> lines;
    // Kept apart from lines, so a person's destruction can be checked without changing the
    // expected sequence of scene calls.
    std::vector<std::string> forgotten;  // persons destroyed while they had a figure

    // Returns the lines so far and leaves the log empty, so each check sees just the calls made
    // since the previous one.
    std::vector<std::string> take() { return std::exchange(lines, {}); }

    // Refreshes are counted instead of logged, because their number would otherwise upset the
    // exact line lists in the tests.
    int hudUpdates = 0;

    // WorldObserver
    void updateHud(TarnWorld&) override { ++hudUpdates; }
    void playEffect(const char* name) override { add(std::string("sound ") + name); }
    void showFigureOnFloor(TarnPerson& p, TarnShop& s) override {
        add("show " + p.getName() + " " + s.getName());
    }
    void detachFigure(TarnPerson& p) override { add("detach " + p.getName()); }
    void removeFigure(TarnPerson& p) override { add("remove " + p.getName()); }
    void stopFigureAnimations(TarnPerson& p) override { add("stop " + p.getName()); }
    void startDelivery(TarnWorld&, TarnPerson& p, TarnShop& s) override {
        add("deliver " + p.getName() + " " + s.getName());
    }
    void walkVisitorOut(TarnWorld&, TarnPerson& p) override { add("walk out " + p.getName()); }
    void fadeOutVisitor(TarnWorld&, TarnPerson& p) override { add("fade out " + p.getName()); }
    // ShopObserver
    void turnElevLight(TarnShop& s, bool on) override { add("light " + s.getName() + (on ? " on" : " off")); }
    // PersonPresenter: figures are plain objects, so notifications can start and end.
    engine::RefPtr<engine::Ref> createFigure(TarnPerson&) override { return node(); }
    // The empty overrides here accept calls whose order and number these tests do not check.
    void refreshFigure(TarnPerson&) override {}
    void startRandomWalk(TarnPerson& p) override { add("walk " + p.getName()); }
    void setFacingMirrored(TarnPerson& p) override { add("mirror " + p.getName()); }
    void setFacingNormal(TarnPerson& p) override { add("face right " + p.getName()); }
    engine::RefPtr<engine::Ref> showLobbyLabel(TarnPerson&, const LobbyLabel&) override { return node(); }
    engine::RefPtr<engine::Ref> showNotification(TarnPerson& p, const Notification& n) override {
        add("notify " + p.getName() + " " + std::to_string(n.code));
        return node();
    }
    void removeStatusBar(TarnPerson&, engine::Ref*) override {}
    void setOpacity(TarnPerson&, uint8_t) override {}
    void forgetPerson(TarnPerson& p) override { forgotten.push_back(p.getName()); }

  private:
    void add(std::string line) { lines.push_back(std::move(line)); }
    struct Figure : engine::Ref {};
    // A new object starts with one reference, and adopt() takes that one over instead of adding a
    // second, so the figure is freed with its last holder.
    static engine::RefPtr<engine::Ref> node() { return engine::RefPtr<engine::Ref>::adopt(new Figure); }
};

class WorldPeople : public WorldTest {
  protected:
    // The world gets one log in three roles, so calls about the world, its floors and its persons
    // land in a single list and their relative order can be checked.
    WorldPeople() {
        held = emptyWorld();
        w = held.get();
        w->setObserver(&log);
        w->setShopObserver(&log);
        w->setPersonPresenter(&log);
    }
    ~WorldPeople() override {
        // Persons go while the log that drew their figures is still there.
        held = nullptr;
        // The pool belongs to the base class and outlives log. Draining it here lets the persons
        // it still holds report to forgetPerson() while the log exists.
        pool.drain();
    }

    // An open floor named `name` on top of the tower.
    TarnShop* floor(const std::string& name, ShopGenre genre) {
        TarnShop* s = openFloor(w, genre);
        s->setName(name);
        return s;
    }
    TarnPerson* person(const std::string& name) {
        TarnPerson* p = TarnPerson::create();
        p->setName(name);
        return p;
    }
    TarnPerson* residentOf(TarnShop* home, const std::string& name) {
        TarnPerson* p = person(name);
        // An ASSERT cannot be used here, because it returns without a value and this function must
        // return a person.
        EXPECT_TRUE(w->movePersontoHome(p, home));
        return p;
    }
    // Puts a newcomer with a figure in the car, as boarding does.
    TarnPerson* passenger(const std::string& name, int32_t targetDoor) {
        // The person becomes the world's newcomer and the car's passenger, and has a figure before
        // it is unloaded. The lines logged on the way are thrown away, so a test starts with the
        // delivery itself.
        TarnPerson* p = person(name);
        p->setTargetDoorNumber(targetDoor);
        w->setMyNewComer(p);
        p->setUpSceneObjects(1);
        w->getTransport()->updateWithNewComer(p);
        log.take();
        return p;
    }
    // Runs the delivery's call-backs in the order the animation calls them.
    void finishDelivery(TarnPerson* p, TarnShop* shop) {
        // The order matters: the first call takes the person out of the car and shows it on the
        // floor, the second turns it round, and the third settles it as a resident or sends a
        // visitor on its way.
        w->unloadNewComerFadeoutDone(shop);
        w->resetNewComerFacing(p);
        w->personMovedIn(p);
    }
    std::vector<int64_t> ids() const {
        std::vector<int64_t> out;
        for (const auto& p : w->getResidents()) out.push_back(p->getPersonID());
        return out;
    }

    // Declared before held, so it is destroyed after it; members go in reverse order.
    SceneLog log;
    engine::RefPtr<TarnWorld> held;  // outlives a drained pool
    TarnWorld* w = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(WorldPeople, IdsAreTheLargestPlusOneAcrossEvictions) {
    TarnShop* home = floor("Home", ShopGenreApartment);
    TarnPerson* a = residentOf(home, "A");
    TarnPerson* b = residentOf(home, "B");
    EXPECT_EQ(a->getPersonID(), 0);
    EXPECT_EQ(b->getPersonID(), 1);
    ASSERT_TRUE(w->evictPerson(b));
    EXPECT_EQ(residentOf(home, "C")->getPersonID(), 1) << "the largest id is gone: it comes back";
    ASSERT_TRUE(w->evictPerson(a));
    EXPECT_EQ(residentOf(home, "D")->getPersonID(), 2) << "id 0 is not reused while 1 exists";
    EXPECT_EQ(ids(), (std::vector<int64_t>{1, 2}));
    // The floor's own list must lose and gain the same ids as the world's list, in the same order.
    EXPECT_EQ(home->getResidents(), (std::vector<int32_t>{1, 2}));
}

TEST_F(WorldPeople, HiringRefusalsChangeNothing) {
    TarnShop* home = floor("Home", ShopGenreApartment);
    TarnShop* other = floor("Other", ShopGenreApartment);
    TarnShop* bar = floor("Bar", ShopGenreRestaurant);
    TarnPerson* staff[4];
    // Persons 0 to 2 live in Home and person 3 in Other. The first three then fill the bar, which
    // leaves person 3 as a resident without a job for the refusals.
    for (int i = 0; i < 4; ++i) staff[i] = residentOf(i < 3 ? home : other, "P" + std::to_string(i));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(w->assignJob2PersoninShopdisplayNow(staff[i], bar, false));
    TarnPerson* outsider = person("X");  // never moved in: has no id in this world
    log.take();

    struct Case {
        const char* what;
        TarnPerson* person;
        TarnShop* shop;
    } cases[] = {
        {"a fourth worker", staff[3], bar},
        {"already working there", staff[0], bar},
        {"an apartment is no workplace", staff[3], other},
        {"not a resident", outsider, bar},
        {"no person", nullptr, bar},
        {"no floor", staff[3], nullptr},
    };
    for (const Case& c : cases) {
        // Passing true asks for the figure to be moved as well, so a hire accepted by mistake
        // would show up in the log and not just in the lists.
        EXPECT_FALSE(w->assignJob2PersoninShopdisplayNow(c.person, c.shop, true)) << c.what;
    }
    EXPECT_EQ(bar->getWorkers(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(staff[3]->getWorkShopID(), -1);
    EXPECT_TRUE(log.lines.empty()) << "no sound, no figure moved";
}

TEST_F(WorldPeople, HiringShowsTheWorkerAtWorkAndFiringSendsItHome) {
    TarnShop* home = floor("Home", ShopGenreApartment);
    TarnShop* bar = floor("Bar", ShopGenreRestaurant);
    TarnPerson* p = residentOf(home, "A");
    p->setUpSceneObjects(1);
    // Shows the figure at home, which also makes the person a full resident and counts it on that
    // floor. Without this the home count would have nothing to lose when the figure goes to work.
    w->displayResidentinShop(p, home);
    EXPECT_EQ(p->getStatus(), PersonStatusResident);
    EXPECT_EQ(home->getVisibleResidentsNum(), 1);
    log.take();

    ASSERT_TRUE(w->assignJob2PersoninShopdisplayNow(p, bar, true));
    EXPECT_EQ(log.take(), (Lines{"show A Bar", "sound avatar_job.wav"}));
    // The job and the place where the figure stands are separate facts: the work floor's id
    // records the job, and the show-up flag says whether the figure is drawn there.
    EXPECT_EQ(p->getWorkShopID(), bar->getShopID());
    EXPECT_TRUE(p->getShowupAtWork());
    // The count follows the figure: home goes from 1 to 0 and the bar from 0 to 1. Firing reverses
    // both.
    EXPECT_EQ(home->getVisibleResidentsNum(), 0);
    EXPECT_EQ(bar->getVisibleResidentsNum(), 1);

    ASSERT_TRUE(w->firePerson(p));
    EXPECT_EQ(log.take(), (Lines{"detach A", "show A Home", "sound avatar_fire.wav"}));
    EXPECT_TRUE(bar->getWorkers().empty());
    EXPECT_EQ(p->getWorkShopID(), -1);
    EXPECT_FALSE(p->getShowupAtWork());
    EXPECT_EQ(home->getVisibleResidentsNum(), 1);
    EXPECT_EQ(bar->getVisibleResidentsNum(), 0);

    EXPECT_FALSE(w->firePerson(p)) << "no job to end";
    ASSERT_TRUE(w->assignJob2PersoninShopdisplayNow(p, bar, false));
    EXPECT_EQ(log.take(), (Lines{"sound avatar_job.wav"})) << "hired without moving the figure";
    // With false the person has the job but is still drawn and counted at home.
    EXPECT_EQ(home->getVisibleResidentsNum(), 1);
}

TEST_F(WorldPeople, EvictingAWorkerClearsEveryList) {
    TarnShop* home = floor("Home", ShopGenreApartment);
    TarnShop* bar = floor("Bar", ShopGenreRestaurant);
    TarnPerson* stays = residentOf(home, "S");
    // Held by a RefPtr because the world drops its reference on eviction and the test evicts the
    // same person a second time.
    engine::RefPtr<TarnPerson> p = residentOf(home, "A");
    ASSERT_TRUE(w->assignJob2PersoninShopdisplayNow(stays, bar, false));
    ASSERT_TRUE(w->assignJob2PersoninShopdisplayNow(p, bar, true));
    log.take();

    ASSERT_TRUE(w->evictPerson(p));
    EXPECT_EQ(log.take(), (Lines{"detach A", "show A Home", "sound avatar_fire.wav", "stop A", "detach A"}))
        << "fired (one sound), then taken off its home floor";
    EXPECT_EQ(bar->getWorkers(), (std::vector<int32_t>{0}));
    EXPECT_EQ(home->getResidents(), (std::vector<int32_t>{0}));
    EXPECT_EQ(w->personFromID(1), nullptr);
    EXPECT_EQ(ids(), (std::vector<int64_t>{0}));
    // Both counts end at 0 even though S remains, because S was hired without moving its figure
    // and never shown on a floor.
    EXPECT_EQ(home->getVisibleResidentsNum(), 0);
    EXPECT_EQ(bar->getVisibleResidentsNum(), 0);

    EXPECT_FALSE(w->evictPerson(p)) << "no longer a resident here";
    TarnPerson* homeless = person("H");
    // This person never moved in, so there is no home list to clean up. The call still succeeds,
    // and the firing sound is the one trace it leaves.
    EXPECT_TRUE(w->evictPerson(homeless)) << "without a home it is only fired";
    EXPECT_EQ(log.take(), (Lines{"sound avatar_fire.wav"}));
}

TEST_F(WorldPeople, SixthNewcomerVisitsAFullApartmentAndLeaves) {
    // Occupies door 0, so that the apartment sits at door 1 and the tip below depends on a door
    // number other than zero.
    TarnShop* lobbyFloor = floor("Zero", ShopGenreRetail);
    TarnShop* home = floor("Home", ShopGenreApartment);
    for (int i = 0; i < 5; ++i) residentOf(home, "R" + std::to_string(i));
    TarnPerson* p = passenger("V", home->getDoorNumber());
    ASSERT_EQ(p->getReferenceCount(), 2u) << "pool and car reference";

    // The apartment already has its five residents, so the newcomer is treated as a visitor: it
    // gets the floor's id as its visit, but no person id.
    w->unloadNewComerAtShop(home);
    EXPECT_EQ(log.take(), (Lines{"deliver V Home"}));
    EXPECT_EQ(p->getStatus(), PersonStatusArriving);
    EXPECT_EQ(p->getVisitShopID(), home->getShopID());
    EXPECT_EQ(home->getResidents().size(), 5u);
    EXPECT_EQ(p->getPersonID(), -1);

    // The end of the fade-out hands the person over from the car to the floor. The visitors list
    // must hold it before the car lets go, or it could be destroyed in the middle of its visit.
    w->unloadNewComerFadeoutDone(home);
    EXPECT_EQ(log.take(), (Lines{"detach V", "mirror V", "show V Home", "light Home off"}));
    EXPECT_EQ(w->getMyNewComer(), nullptr);
    EXPECT_EQ(w->getTransport()->getPassenger(), nullptr);
    EXPECT_EQ(home->getVisitors().size(), 1u) << "the visitors list holds it now";
    w->resetNewComerFacing(p);
    // For a visitor this step shows notification 1 and starts the walk out at once; a resident
    // would start to wander on its floor instead.
    w->personMovedIn(p);
    EXPECT_EQ(log.take(), (Lines{"face right V", "notify V 1", "walk out V"}));
    EXPECT_EQ(p->getStatus(), PersonStatusVisiting);

    pool.drain();  // only the visitors list holds the visitor now
    // Starting the fade must not release the visitor, because the animation still has a call-back
    // to make for it.
    w->fadeOutVisitor(p);
    EXPECT_EQ(log.take(), (Lines{"fade out V"}));
    EXPECT_TRUE(log.forgotten.empty()) << "alive until its last call-back";
    p->moveInNotificationDone();  // the tip is paid before the walk out ends
    // The home floor is door 1, so the tip is 3 x (1 + 2) = 9 coins.
    EXPECT_EQ(w->getTotalCoins(), 3 * (home->getDoorNumber() + 2));
    // This removes the last reference and destroys the person, so p must not be used after this
    // line.
    w->visitorMovedOut(p);
    EXPECT_EQ(log.take(), (Lines{"detach V", "remove V"}));
    EXPECT_TRUE(home->getVisitors().empty());
    EXPECT_EQ(log.forgotten, (Lines{"V"})) << "gone with its last call-back";
    EXPECT_EQ(home->getVisibleResidentsNum(), 0);
    (void)lobbyFloor;
}

TEST_F(WorldPeople, NewResidentMovesInAndIsShownAtHome) {
    TarnShop* home = floor("Home", ShopGenreApartment);
    TarnPerson* p = passenger("N", 0);
    log.hudUpdates = 0;
    // The move into the apartment happens when the car unloads, not when the animation ends. The
    // person therefore has an id and counts as a resident while still in the moving-in status.
    w->unloadNewComerAtShop(home);
    EXPECT_EQ(p->getStatus(), PersonStatusMovingIn);
    EXPECT_GE(log.hudUpdates, 1) << "the residents count shows the newcomer at once";
    EXPECT_EQ(p->getPersonID(), 0);
    EXPECT_TRUE(home->getVisitors().empty());
    finishDelivery(p, home);
    EXPECT_EQ(log.take(), (Lines{"deliver N Home", "detach N", "mirror N", "show N Home", "light Home off",
                                 "face right N", "walk N", "notify N 2"}))
        << "already on its floor: it starts walking with its Moved In notification";
    EXPECT_EQ(p->getStatus(), PersonStatusResident);
    // The fade-out shows the figure on the floor and the last step finds it already there, so the
    // count must not rise again.
    EXPECT_EQ(home->getVisibleResidentsNum(), 1) << "counted once";
    p->moveInNotificationDone();
    // The target door is 0, so the notification pays 3 x (0 + 2) = 6 coins.
    EXPECT_EQ(w->getTotalCoins(), 6);
}

TEST_F(WorldPeople, DeliveredIntoBuildingOrCommercialFloorsVisits) {
    TarnShop* bar = floor("Bar", ShopGenreRestaurant);
    engine::RefPtr<TarnShop> site = w->buildShop(ShopGenreApartment, 0);  // under construction
    site->setName("Site");
    // An apartment takes residents only once it is finished, and a restaurant never does, so both
    // passengers end up as visitors. The deliveries are left unfinished because the choice is
    // already made at unloading.
    for (TarnShop* s : {bar, site.get()}) {
        TarnPerson* p = passenger("V", 0);
        w->unloadNewComerAtShop(s);
        EXPECT_EQ(p->getStatus(), PersonStatusArriving) << s->getName();
        EXPECT_EQ(s->getVisitors().size(), 1u) << s->getName();
        EXPECT_TRUE(s->getResidents().empty());
    }
}

TEST_F(WorldPeople, VipNeverMovesInAndDoesItsJob) {
    TarnShop* home = floor("Home", ShopGenreApartment);
    // A VIP asks for no particular floor, which a target door of -1 stands for.
    TarnPerson* vip = passenger("VIP", -1);
    vip->setVipType(VIPTypeBuyAll);
    w->unloadNewComerAtShop(home);
    EXPECT_EQ(vip->getStatus(), PersonStatusArriving) << "a visitor although the apartment has room";
    EXPECT_TRUE(home->getResidents().empty());
    finishDelivery(vip, home);
    // Code 3 marks a VIP's visit, next to 1 for an ordinary visitor and 2 for a new resident.
    EXPECT_EQ(vip->getMoveInNotification(), 3);
    // The line is second from the end because the walk out is logged right after the notification.
    EXPECT_EQ(log.lines[log.lines.size() - 2], "notify VIP 3");
    vip->moveInNotificationDone();
    EXPECT_EQ(w->getTotalCoins(), 0) << "a VIP brings no coins";

    // A VIP that finishes construction does so on the floor it visits.
    engine::RefPtr<TarnShop> site = w->buildShop(ShopGenreApartment, 0);
    site->setName("Site");
    TarnPerson* builder = passenger("B", -1);
    builder->setVipType(VIPTypeFinishConstruction);
    w->unloadNewComerAtShop(site);
    finishDelivery(builder, site);
    // The floor opens during the delivery's call-backs, before the notification has ended. The VIP
    // still does not move in, although the floor is now an open apartment.
    EXPECT_EQ(site->getStatus(), ShopStatusOpen);
    EXPECT_TRUE(site->getResidents().empty());
}

TEST_F(WorldPeople, NotificationsPayWhenTheyEnd) {
    TarnShop* top = nullptr;
    // The loop leaves top pointing at the fifth floor, which is door 4, the target given to the
    // passengers below.
    for (int i = 0; i < 5; ++i) top = floor("F" + std::to_string(i), ShopGenreRetail);
    struct Case {
        const char* what;
        bool rich;
        int32_t vip;
        int32_t coins;
    } cases[] = {
        {"visitor at door 4", false, VIPTypeNone, 18},
        {"rich visitor at door 4", true, VIPTypeNone, 180},
        {"VIP", false, VIPTypeFinishRestocking, 0},
    };
    for (const Case& c : cases) {
        // All rows share one world, so the total is reset to keep one row's payment out of the
        // next.
        w->setTotalCoins(0);
        TarnPerson* p = passenger("V", 4);
        // The ordinary tip is 3 x (4 + 2) = 18 coins and a rich visitor pays ten times that, 180.
        // The VIP pays nothing, although its target door is 4 as well.
        p->setIsRichVisitor(c.rich);
        p->setVipType(c.vip);
        w->unloadNewComerAtShop(top);
        finishDelivery(p, top);
        EXPECT_EQ(w->getTotalCoins(), 0) << c.what << ": delivery itself pays nothing";
        p->moveInNotificationDone();
        EXPECT_EQ(w->getTotalCoins(), c.coins) << c.what;
        // The first end uses up the notification, so repeating the call cannot pay twice.
        p->moveInNotificationDone();
        EXPECT_EQ(w->getTotalCoins(), c.coins) << c.what << ": paid once";
    }
}

TEST_F(WorldPeople, CallBacksForPersonsTheWorldLetGoOfDoNothing) {
    TarnShop* home = floor("Home", ShopGenreApartment);
    TarnPerson* p = passenger("N", 0);
    engine::RefPtr<TarnPerson> keep(p);  // as the animation's call-back holds it
    w->unloadNewComerAtShop(home);
    // At this moment the person is a resident, the world's newcomer and the car's passenger all at
    // once. Eviction has to clear each of these links, or the car would go on holding someone the
    // world no longer knows.
    ASSERT_TRUE(w->evictPerson(p)) << "evicted from the floor dialog in the middle of its delivery";
    EXPECT_EQ(w->getMyNewComer(), nullptr);
    EXPECT_EQ(w->getTransport()->getPassenger(), nullptr)
        << "the car does not keep a person the world dropped";
    log.take();
    // The animation does not know about the eviction and still makes its last call. It must not
    // turn the person back into a resident or show it anywhere.
    w->personMovedIn(p);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_NE(p->getStatus(), PersonStatusResident);

    TarnPerson* v = passenger("V", 0);
    TarnShop* bar = floor("Bar", ShopGenreRestaurant);
    w->unloadNewComerAtShop(bar);
    finishDelivery(v, bar);
    w->visitorMovedOut(v);
    log.take();
    // The pool has not been drained, so it still holds v and the repeated calls have a live object
    // to work on.
    w->visitorMovedOut(v);
    w->personMovedIn(v);
    EXPECT_TRUE(log.lines.empty()) << "a second call-back finds nothing to do";
}

TEST_F(WorldPeople, InitialPlacementSpreadsWorkersOverHomeAndWork) {
    TarnShop* home = floor("Home", ShopGenreApartment);
    TarnShop* home2 = floor("Home2", ShopGenreApartment);
    TarnShop* home3 = floor("Home3", ShopGenreApartment);
    TarnShop* bar = floor("Bar", ShopGenreRestaurant);
    TarnShop* shop = floor("Shop", ShopGenreRetail);
    TarnPerson* idle = residentOf(home3, "I");  // no job: at home
    TarnPerson* lost = residentOf(home, "L");   // work floor gone: at home
    TarnPerson* w1 = residentOf(home, "W1");    // bar shows nobody: at work
    TarnPerson* w2 = residentOf(home, "W2");    // home 1, bar 1: at work
    // Persons are placed in the order they moved in. L leaves home at 1; W1 finds the bar empty
    // and makes it 1; W2 meets a tie of 1 and 1, which goes to work, making the bar 2. W3 then
    // faces 1 against 2, and only there does chance decide.
    TarnPerson* w3 = residentOf(home, "W3");    // home 1 < bar 2: drawn
    TarnPerson* x = residentOf(home2, "X");     // shop shows nobody: at work
    TarnPerson* y = residentOf(home2, "Y");     // home2 shows nobody: at home
    // The id is set directly because no floor has it, which puts the person in the position of
    // someone whose work floor has disappeared.
    lost->setWorkShopID(99);
    for (TarnPerson* p : {w1, w2, w3}) ASSERT_TRUE(w->assignJob2PersoninShopdisplayNow(p, bar, false));
    for (TarnPerson* p : {x, y}) ASSERT_TRUE(w->assignJob2PersoninShopdisplayNow(p, shop, false));
    home->setVisibleResidentsNum(7);  // stale counts are recounted

    for (uint32_t draw : {0u, 1u}) {
        // Feeds a fixed number to the placement, so both outcomes of the one random choice are
        // covered.
        engine::ScriptedRandom random({draw});
        w->placeResidentsInitially(1);
        // A second draw would mean that a tie or an empty floor had been left to chance as well.
        EXPECT_EQ(random.drawn(), 1u) << "one draw, for the only uneven choice";
        EXPECT_FALSE(idle->getShowupAtWork());
        EXPECT_FALSE(lost->getShowupAtWork());
        EXPECT_TRUE(w1->getShowupAtWork());
        EXPECT_TRUE(w2->getShowupAtWork());
        EXPECT_EQ(w3->getShowupAtWork(), draw == 0) << "r mod 2 == 0 goes to work";
        EXPECT_TRUE(x->getShowupAtWork());
        EXPECT_FALSE(y->getShowupAtWork());
        // On 0, W3 goes to work, leaving L alone at home and three persons in the bar. On 1 it
        // stays, giving two and two. The second round also shows that counts left by the first are
        // not added to.
        EXPECT_EQ(home->getVisibleResidentsNum(), draw == 0 ? 1 : 2);
        EXPECT_EQ(bar->getVisibleResidentsNum(), draw == 0 ? 3 : 2);
        EXPECT_EQ(home2->getVisibleResidentsNum(), 1);
        EXPECT_EQ(home3->getVisibleResidentsNum(), 1);
        EXPECT_EQ(shop->getVisibleResidentsNum(), 1);
        for (const auto& p : w->getResidents()) EXPECT_EQ(p->getStatus(), PersonStatusResident);
    }
}

}  // namespace
