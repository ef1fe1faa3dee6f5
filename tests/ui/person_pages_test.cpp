// Person cards, vacant slots and the hiring list: who leaves or joins for what, in which order the
// candidates come, and which tabs show whom afterwards.
#include <algorithm>

#include "tests/ui/floor_dialog_fixture.h"
#include "ui/UICustomAvatarView.h"
#include "ui/UIEmptyView.h"
#include "ui/UIPersonListView.h"
#include "ui/UIPersonView.h"
#include "ui/UIShopView.h"

namespace uitest {
namespace {

// Plays firing, evicting, renting and hiring through the floor dialog, then checks both the world
// and the tabs. A test calls build() first, because the other helpers use the floor pointers it
// fills. It then places persons and slot states, calls show(world), opens a floor and presses
// buttons. Pages are looked up by tab index and cast to the expected view, so a null cast is what
// tells a person's card from a vacant slot. Two parameterised suites cover the outcomes of firing
// and the order of the candidates.
class PersonPagesTest : public FloorDialogTest {
  protected:
    // Apartment 0, the diner on floor 1 and a second diner on floor 4.
    void build() {
        // Five floors, because index 4 is the highest one taken below. The pointers are borrowed
        // from the world's shops and stay null until this has run.
        world = tower(5);
        home = world->getShops()[0].get();
        diner = world->getShops()[1].get();
        other = world->getShops()[4].get();
    }
    TarnPerson* worker(const std::string& name, TarnShop* at, int skill = 2) {
        // The fourth number is the restaurant skill; the other four stay at 1. The person lives in
        // apartment 0 whatever floor it works on.
        TarnPerson* p = resident(world, home, name, {1, 1, 1, skill, 1});
        employ(p, at);
        return p;
    }
    // Slot 0 of a floor restocking with `left` seconds to go.
    void restocking(TarnShop* floor, int64_t left) {
        TarnProduct* p = floor->productAt(0);
        p->setStatus(ProductStatusRestocking);
        // Long enough that the restock began in the past (a start in the future counts as now).
        p->setPreparePeriod(std::max<int32_t>(p->getPreparePeriod(), static_cast<int32_t>(left / 60) + 1));
        // Period plus the floor's adjustment is the whole restock in minutes; taking off what is
        // left gives the time already spent. With 4200 s left, a period of 71 and no adjustment,
        // 4260 - 4200 = 60, so the restock began a minute ago.
        p->setStartTime(clock.get() - ((p->getPreparePeriod() + floor->preparePeriodAdjust()) * 60 - left));
    }
    UIPersonView* card(int tab) { return dynamic_cast<UIPersonView*>(dialog()->getPage(tab)); }
    // Presses the leave button of the card on tab `tab`.
    void leave(int tab) {
        // The tab must hold a person's card: card() gives null for any other page and is used here
        // without a check.
        press(card(tab)->getLeaveMenu());
        frames(10);
    }
    // Presses the action of the vacant slot on tab `tab`: the hiring list, or null.
    UIPersonListView* hiringList(int tab) {
        auto* vacant = dynamic_cast<UIEmptyView*>(dialog()->getPage(tab));
        // A tab that is not vacant gives null, so the calling test can fail on an assertion.
        if (!vacant) return nullptr;
        press(vacant->getActionMenu());
        frames(30);
        // Searched below whatever page the tab holds now, since the press and the frames after it
        // may have changed it.
        return findChild<UIPersonListView>(dialog()->getPage(tab));
    }
    // Taps the first candidate of that list; the list, or null.
    UIPersonListView* tapFirstCandidate(int tab) {
        UIPersonListView* list = hiringList(tab);
        if (!list) return nullptr;
        tapRow(list->getListView(), 0);
        frames(10);
        // Callers read the list only while its question is open or just cancelled. After a hire
        // that went through they merely compare the pointer with null.
        return list;
    }
    void openDialog(int floor) {
        game->openShopInfo(*game->viewAtIndex(floor));
        frames(10);
        // A fatal assertion returns from this helper only, so the calling test still runs on after
        // a failure here.
        ASSERT_NE(dialog(), nullptr);
    }
    TarnWorld* world = nullptr;
    TarnShop *home = nullptr, *diner = nullptr, *other = nullptr;
};

// Firing the diner's only worker from its card, with slot 0 restocking or not.
struct FireCase {
    const char* name;
    int64_t restockLeft;   // seconds of the restock to go, 0: nothing restocking
    int32_t bucks;         // before
    const char* question;  // what the leave button asks, null: fired at once
    const char* afterYes;  // the alert YES brings, null: none
    bool fired;
    int32_t bucksAfter;
};

class Fire : public PersonPagesTest, public ::testing::WithParamInterface<FireCase> {};

// All cases share one path: a question or none, YES if there was one, perhaps a second alert about
// bucks, then either the unchanged worker or the full set of effects of a firing.
TEST_P(Fire, TheLeaveButtonOfAWorker) {
    const FireCase& c = GetParam();
    build();
    TarnPerson* a = worker("Ada", diner);
    if (c.restockLeft) restocking(diner, c.restockLeft);
    setBucks(c.bucks);
    show(world);
    openDialog(1);
    // Tab 0 is the products page, so worker 0 has its card on tab 1.
    pressTab(1);
    leave(1);
    if (!c.question) {
        EXPECT_EQ(alert(), nullptr);
    } else {
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->getMessageLabel()->getString(), c.question);
        // The text can be fixed because both cases with a question have 4200 s to go: one full
        // hour and a started second one make 2 bucks.
        EXPECT_NE(findLabel(alert(), "x2  Fire"), nullptr);
        pressAlertAction();
    }
    if (c.afterYes) {
        ASSERT_NE(alert(), nullptr) << "the not-enough alert follows";
        EXPECT_EQ(alert()->getMessageLabel()->getString(), c.afterYes);
    }
    EXPECT_EQ(bucks(), c.bucksAfter);
    // A worker who stays ends the case here, since the checks below hold only after a firing.
    if (!c.fired) {
        EXPECT_EQ(a->getWorkShopID(), diner->getShopID());
        return;
    }
    EXPECT_EQ(a->getWorkShopID(), -1);
    EXPECT_TRUE(diner->getWorkers().empty());
    if (c.restockLeft) {
        // The bucks finish the restock before the worker goes: the goods end up ready and are not
        // lost.
        EXPECT_EQ(diner->productAt(0)->getStatus(), ProductStatusReady);
    }
    EXPECT_NE(dynamic_cast<UIEmptyView*>(dialog()->getPage(1)), nullptr);
    UIShopView* page = dialog()->getProductsPage();
    // Row 0 is left out because it holds ready goods in the paid case. The other two rows ask for
    // workers now that none is left.
    for (int k = 1; k < 3; ++k) EXPECT_EQ(page->getMode(k), UIShopView::ModeNeedWorkers) << k;
}

// The price of 2 is met exactly by 2 bucks, leaving 0, and missed by 1 buck, which stays unspent.
// The lambda makes the case name part of the test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Diner, Fire,
    ::testing::Values(FireCase{"NothingRestockingIsImmediate", 0, 0, nullptr, nullptr, true, 0},
                      FireCase{"TheOnlyStockingWorkerCostsTheRestock", 70 * 60, 2,
                               "Ada is stocking products. Hurry and fire now?", nullptr, true, 0},
                      FireCase{"WithoutEnoughBucksKeepsTheWorker", 70 * 60, 1,
                               "Ada is stocking products. Hurry and fire now?",
                               "Not enough BUCKS. Get more BUCKS?", false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonPagesTest, FiringTabOneOfThreeMovesTheOthersUp) {
    build();
    // Workers take the tabs in the order they are employed: Ada 1, Bo 2, Cy 3. Nothing is
    // restocking, so Ada leaves without a question and the last tab falls vacant.
    worker("Ada", diner);
    TarnPerson* b = worker("Bo", diner);
    TarnPerson* c = worker("Cy", diner);
    show(world);
    openDialog(1);
    pressTab(1);
    leave(1);
    ASSERT_NE(card(1), nullptr);
    EXPECT_EQ(card(1)->getPerson(), b);
    ASSERT_NE(card(2), nullptr);
    EXPECT_EQ(card(2)->getPerson(), c);
    EXPECT_NE(dynamic_cast<UIEmptyView*>(dialog()->getPage(3)), nullptr);
}

TEST_F(PersonPagesTest, EvictingAStockingWorkerNamesItsWorkplace) {
    build();
    TarnPerson* a = worker("Ada", diner);
    TarnPerson* idle = resident(world, home, "Ivo", {1, 1, 1, 1, 1});
    restocking(diner, 30 * 60);
    // Half an hour to go is one started hour, so a single buck is just enough.
    setBucks(1);
    show(world);
    openDialog(0);
    // An apartment has no products page: its first resident is already on tab 0, and all five tabs
    // checked at the end are for residents.
    leave(0);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->getMessageLabel()->getString(),
              "Ada is stocking products in " + diner->getName() + ". Hurry and evict now?");
    // Read before YES, because the eviction takes the person out of the world and `a` must not be
    // used after it.
    const int64_t id = a->getPersonID();
    pressAlertAction();
    EXPECT_EQ(bucks(), 0);
    EXPECT_EQ(world->personFromID(id), nullptr);
    EXPECT_TRUE(diner->getWorkers().empty());
    ASSERT_NE(card(0), nullptr);
    EXPECT_EQ(card(0)->getPerson(), idle) << "the next resident moves up";

    leave(0);  // unemployed: at once
    EXPECT_EQ(alert(), nullptr);
    EXPECT_TRUE(home->getResidents().empty());
    for (int t = 0; t < 5; ++t) EXPECT_NE(dynamic_cast<UIEmptyView*>(dialog()->getPage(t)), nullptr) << t;
}

TEST_F(PersonPagesTest, RentNowForOneBuck) {
    build();
    setBucks(0);
    show(world);
    openDialog(0);
    // The same vacant page is pressed twice. Without a buck the press brings an alert and no
    // resident, and cancelling leaves the page in place for the second try.
    auto* vacant = dynamic_cast<UIEmptyView*>(dialog()->getPage(0));
    ASSERT_NE(vacant, nullptr);
    press(vacant->getActionMenu());
    frames(10);
    ASSERT_NE(alert(), nullptr);
    EXPECT_TRUE(home->getResidents().empty()) << "nobody without the buck";
    pressAlertCancel();

    setBucks(1);
    press(vacant->getActionMenu());
    frames(40);
    EXPECT_EQ(bucks(), 0);
    ASSERT_EQ(home->getResidents().size(), 1u);
    TarnPerson* newcomer = home->residentFromIndex(0);
    ASSERT_NE(card(0), nullptr);
    EXPECT_EQ(card(0)->getPerson(), newcomer);
    EXPECT_EQ(dialog()->getCurrentViewIndexPage(), 0);
    EXPECT_EQ(newcomer->getFigureShopID(), home->getShopID()) << "the new resident is shown in its apartment";
}

// The first four lists run in parallel, one entry per resident, and must be equally long because
// the test reads them with one index. `order` may be shorter: a resident missing from it must not
// be offered at all.
struct RankCase {
    const char* name;
    std::vector<int> skills;         // restaurant skill of each resident
    std::vector<int> dreamsOfDiner;  // 1: the hiring floor is the dream job
    std::vector<int> worksAt;        // 0 nowhere, 1 the hiring floor, 2 the other floor
    std::vector<int> dreamsOfOther;  // 1: the other floor is the dream job
    std::vector<int> order;          // candidates by resident index
};

class HiringRank : public PersonPagesTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(HiringRank, UnemployedFirstThenBySkillWithDreamJobs) {
    const RankCase& c = GetParam();
    build();
    // A dream job is a genre plus a type within it. Were both diners of the same type, a dream of
    // one would count for the other too.
    other->setShopTypeInGenre(diner->getShopTypeInGenre() + 1);  // another kind of restaurant
    std::vector<TarnPerson*> people;
    for (size_t i = 0; i < c.skills.size(); ++i) {
        TarnPerson* p = resident(world, home, "P" + std::to_string(i), {1, 1, 1, c.skills[i], 1});
        const TarnShop* dream = c.dreamsOfDiner[i] ? diner : c.dreamsOfOther[i] ? other : nullptr;
        // Without a dream of either diner the job is set to apparel, which neither of these
        // restaurants offers, so no default can match by chance.
        p->setDreamJobShopGenre(dream ? dream->getShopGenre() : ShopGenreApparel);
        p->setDreamJobShopTypeInGenre(dream ? dream->getShopTypeInGenre() : 0);
        if (c.worksAt[i]) employ(p, c.worksAt[i] == 1 ? diner : other);
        people.push_back(p);
    }
    show(world);  // the scene lets persons find their floors
    // Made without the dialog, since only the order of the candidates is checked here.
    UIPersonListView* list = UIPersonListView::create({282, 224}, diner);
    std::vector<TarnPerson*> expected;
    for (int i : c.order) expected.push_back(people[i]);
    EXPECT_EQ(list->candidates(), expected);
}

// In the first case the dream job puts skill 3 before skill 5. Residents who already work on the
// hiring floor are not offered. An unemployed person with skill 1 comes before an employed one
// with skill 5. In the last case all three work elsewhere: resident 2 dreams of this floor,
// resident 1 has no dream here, and resident 0 comes last despite skill 5 because it already has
// its dream job.
INSTANTIATE_TEST_SUITE_P(
    Residents, HiringRank,
    ::testing::Values(
        RankCase{"DreamJobBeatsSkill", {3, 5}, {1, 0}, {0, 0}, {0, 0}, {0, 1}},
        RankCase{"AllWorkHere", {3, 4}, {0, 0}, {1, 1}, {0, 0}, {}},
        RankCase{"UnemployedBeforeEmployed", {1, 5}, {0, 0}, {0, 2}, {0, 0}, {0, 1}},
        RankCase{"DreamJobElsewhereComesLast", {5, 1, 3}, {0, 0, 1}, {2, 2, 2}, {1, 0, 0}, {2, 1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonPagesTest, NewcomerStillMovingInIsOfferedOnceItHasMovedIn) {
    build();
    TarnPerson* ivo = resident(world, home, "Ivo", {1, 1, 1, 3, 1});
    show(world);
    ivo->setStatus(PersonStatusMovingIn);  // walking from the car to its apartment
    engine::RefPtr<UIPersonListView> walking(UIPersonListView::create({282, 224}, diner));
    EXPECT_TRUE(walking->candidates().empty());
    // Ends the walk by turning the status into resident, which is what makes the person a
    // candidate.
    world->personMovedIn(ivo);
    EXPECT_EQ(ivo->getStatus(), PersonStatusResident);
    // This second list hides the fixture's apartment pointer of the same name, which is not needed
    // any more from here on.
    engine::RefPtr<UIPersonListView> home(UIPersonListView::create({282, 224}, diner));
    EXPECT_EQ(home->candidates(), std::vector<TarnPerson*>{ivo});
}

TEST_F(PersonPagesTest, HiringOnTabThreeFillsTabTwo) {
    build();
    worker("Ada", diner);
    TarnPerson* ivo = resident(world, home, "Ivo", {1, 1, 1, 3, 1});
    show(world);
    openDialog(1);
    // Ada has tab 1, so tabs 2 and 3 are both vacant. Hiring from the later one still adds the
    // second worker, whose card belongs on tab 2, and the dialog moves there.
    pressTab(3);
    ASSERT_NE(tapFirstCandidate(3), nullptr);
    frames(30);
    EXPECT_EQ(diner->workerFromIndex(1), ivo);
    ASSERT_NE(card(2), nullptr);
    EXPECT_EQ(card(2)->getPerson(), ivo);
    EXPECT_NE(dynamic_cast<UIEmptyView*>(dialog()->getPage(3)), nullptr);
    EXPECT_EQ(dialog()->getCurrentViewIndexPage(), 2);
}

TEST_F(PersonPagesTest, MovingAStockingWorkerPaysToFinishTheOldFloor) {
    build();
    TarnPerson* eve = worker("Eve", other);
    restocking(other, 30 * 60);
    setBucks(1);
    show(world);
    openDialog(1);
    UIPersonListView* list = tapFirstCandidate(1);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->getMessageLabel()->getString(),
              "Eve is stocking products in " + other->getName() + ". Hurry and hire now?");
    EXPECT_TRUE(list->isAlertPending());
    // YES spends the one buck that half an hour costs, finishes the restock on the old floor and
    // only then is Eve counted at the diner.
    pressAlertAction();
    EXPECT_EQ(bucks(), 0);
    EXPECT_EQ(other->productAt(0)->getStatus(), ProductStatusReady);
    EXPECT_TRUE(other->getWorkers().empty());
    EXPECT_EQ(eve->getWorkShopID(), diner->getShopID());
    ASSERT_NE(card(1), nullptr);
    EXPECT_EQ(card(1)->getPerson(), eve);
}

TEST_F(PersonPagesTest, NoOnTheMoveQuestionKeepsTheWorker) {
    build();
    // Eve has a job, so moving her is asked about, but nothing is restocking there and the button
    // reads a plain YES.
    TarnPerson* eve = worker("Eve", other);
    show(world);
    openDialog(1);
    UIPersonListView* list = tapFirstCandidate(1);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(alert(), nullptr);
    EXPECT_NE(findLabel(alert(), "YES"), nullptr);
    pressAlertCancel();
    EXPECT_FALSE(list->isAlertPending());
    EXPECT_EQ(eve->getWorkShopID(), other->getShopID());
}

TEST_F(PersonPagesTest, DressTurnsTheCardIntoTheAvatarPage) {
    build();
    TarnPerson* a = resident(world, home, "Ada", {1, 1, 1, 1, 1});
    show(world);
    openDialog(0);
    UIPersonView* c = card(0);
    ASSERT_NE(c, nullptr);
    // Holds a reference to the card, which is still read after its content has been exchanged.
    engine::RefPtr<UIPersonView> keep(c);
    press(c->getDressMenu());
    frames(10);
    auto* page = dynamic_cast<UICustomAvatarView*>(c->getChildByTag(UIPersonView::kAvatarPageTag));
    ASSERT_NE(page, nullptr);
    // One child only: the avatar page has replaced the card's content and does not lie on top of
    // it.
    EXPECT_EQ(c->getChildrenCount(), 1u);
    EXPECT_EQ(page->getPersonTab2Reload(), 0);
    EXPECT_EQ(c->getPerson(), a);
    dialog()->closeDialog(nullptr);
    frames(20);
    EXPECT_EQ(dialog(), nullptr);
    // Closing from the avatar page must give back the dialog's count just as closing from a card
    // does.
    EXPECT_EQ(host.count, 0u);
}

}  // namespace
}  // namespace uitest
