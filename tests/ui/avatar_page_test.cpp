// The avatar page in the owner's dialog: what it opens on, costumes bought for bucks, the re-roll
// for coins, the sex toggles, the strip, and edits that reach the person only when it closes.
#include "engine/base/Random.h"
#include "scene/AvatarSprite.h"
#include "scene/PersonNode.h"
#include "tests/ui/avatar_fixture.h"
#include "ui/AvatarPageHost.h"

namespace avatartest {
namespace {

// The tests drive the avatar page inside the owner's dialog and, at the end, in dress mode with a
// small host of their own. Cell 0 holds the person's own look and cells 1 to 5 the costumes; the
// cell under the frame decides which button shows. Purchases and the re-roll take their money at
// once, while look and sex stay on the page until it closes or OK is pressed. That is why the
// person's parts are often checked twice, before and after. These plain parts are what a person
// gets after changing sex without an owned costume to wear.
const TarnPerson::ImageParts kPlain{1, 1, 1, 1, 1, 1};

// Costume k uses the number 9999 + k for every part but the first, which stays 1: costume(3) is
// {1, 10002, 10002, 10002, 10002, 10002}. The same number identifies the costume when it is
// bought.
TarnPerson::ImageParts costume(int k) {
    const int32_t n = 9999 + k;
    return {1, n, n, n, n, n};
}

struct Buttons {
    bool getIt, random, use;
};

// Checks all three menus, so a button left over from the previous cell fails the test too.
void expectButtons(UICustomAvatarView* p, Buttons b) {
    EXPECT_EQ(p->getBuyMenu()->isVisible(), b.getIt);
    EXPECT_EQ(p->getRandomMenu()->isVisible(), b.random);
    EXPECT_EQ(p->getUseMenu()->isVisible(), b.use);
}

struct OpenCase {
    const char* name;
    int settleFrames;  // frames between the lobby tap and the close button
};

class OwnerOpensOnCostume : public AvatarTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OwnerOpensOnCostume, ShowsTheWornCostumeAndKeepsItOnClose) {
    dress({1, costume(3), "Ada"});
    // 10002 is costume 3, bought for sex 1. Ownership is kept per sex, so this must match the sex
    // given to dress().
    avatar->purchaseAvatarsex(10002, 1);
    ASSERT_NE(openOwnerDialog(GetParam().settleFrames), nullptr);
    UICustomAvatarView* p = page();
    // With 0 frames the strip has not arrived yet and the page has no settled selection to check;
    // only the result of closing is compared.
    if (GetParam().settleFrames > 0) {
        EXPECT_EQ(p->getSelectedCell(), 3);
        EXPECT_EQ(p->getCostumeLabel()->getString(), "Viking Wenlo");
        expectButtons(p, {false, false, true});
        EXPECT_EQ(p->getFemaleToggle()->getSelectedIndex(), 1u);
        EXPECT_EQ(p->getMaleToggle()->getSelectedIndex(), 0u);
    }
    closeWithX();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(avatar->getSex(), 1);
    EXPECT_EQ(avatar->getImageParts(), costume(3)) << "closing before the strip arrived keeps the costume";
    EXPECT_EQ(host.count, 0u);
}

INSTANTIATE_TEST_SUITE_P(Owner, OwnerOpensOnCostume,
                         ::testing::Values(OpenCase{"Settled", 30}, OpenCase{"ClosedAtOnce", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AvatarTest, CostumeIsChargedOnceAndAppliedOnClose) {
    ASSERT_TRUE(StoreBridge::addCurrencyAmount(StoreBridge::kBucksCurrency, 12));
    openOwnerDialog();
    // A tap reaches a cell beside the frame, so cell 2 is approached through cell 1.
    tapCell(1);
    tapCell(2);
    UICustomAvatarView* p = page();
    ASSERT_EQ(p->getSelectedCell(), 2);
    EXPECT_EQ(p->getCostumeLabel()->getString(), "Viking Ranolf");
    expectButtons(p, {true, false, false});

    press(p->getBuyMenu());
    // The costume costs 5 bucks: 12 - 5 = 7. Enough is left for a second charge, so a repeated
    // purchase would show as 2.
    EXPECT_EQ(world->getCashCount(), 7);
    // The key is the sex, an underscore and the costume number: male is 0, costume 2 is 9999 + 2.
    EXPECT_TRUE(avatar->getPurchasedAvatars().count("0_10001"));
    expectButtons(p, {false, false, true});
    EXPECT_EQ(avatar->getImageParts(), (TarnPerson::ImageParts{2, 3, 4, 5, 2, 3})) << "not before close";

    // Away and back: owned now, so "Use"; a stale press of GET IT costs nothing either.
    showCell(0);
    showCell(2);
    expectButtons(p, {false, false, true});
    // The handler is called directly because its menu is hidden by now; ownership has to be
    // checked in the handler as well.
    p->buyAvatarClicked(nullptr);
    EXPECT_EQ(world->getCashCount(), 7);

    // The same costume as a female is a purchase of its own.
    touchSex(true);
    showCell(2);
    expectButtons(p, {true, false, false});
    showCell(0);
    // Either toggle flips the sex, so this returns to male, where costume 2 is owned.
    touchSex(false);
    tapCell(1);
    tapCell(2);
    press(p->getUseMenu());  // owned, but only worn once chosen again
    closeWithX();
    EXPECT_EQ(avatar->getSex(), 0);
    EXPECT_EQ(avatar->getImageParts(), costume(2)) << "the costume bought is worn";
    // The female version was only looked at, so no purchase may be recorded for it.
    EXPECT_FALSE(avatar->getPurchasedAvatars().count("1_10001"));
    AvatarSprite* figure = PersonNode::figureOf(avatar);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->part(AvatarSprite::kBody)->getDisplayFrameName(), "male_1_body_10001.png")
        << "the figure in the lobby wears it";
}

TEST_F(AvatarTest, NotEnoughBucksChangesNothingAndYesLeadsToTheStore) {
    // One buck below the price of 5.
    ASSERT_TRUE(StoreBridge::addCurrencyAmount(StoreBridge::kBucksCurrency, 4));
    openOwnerDialog();
    tapCell(1);
    UICustomAvatarView* p = page();
    press(p->getBuyMenu());
    EXPECT_EQ(world->getCashCount(), 4);
    EXPECT_TRUE(avatar->getPurchasedAvatars().empty());
    expectButtons(p, {true, false, false});
    auto shown = alerts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getMessageLabel()->getString(), "Not enough BUCKS. Get more BUCKS?");

    shown[0]->okClicked(nullptr);  // "YES"
    // The store page opens only after the dialog has left, which takes some frames.
    frames(30);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(factory.settingsPages, std::vector<int32_t>{1}) << "the bucks page, once the dialog has gone";
    // Leaving for the store closes the page too, and the costume under the frame was never bought,
    // so the old look stays.
    EXPECT_EQ(avatar->getImageParts(), (TarnPerson::ImageParts{2, 3, 4, 5, 2, 3}));
    EXPECT_EQ(host.count, 0u);
}

TEST_F(AvatarTest, RandomCostsFiftyCoinsAndChangesOnlyTheOwnLook) {
    openOwnerDialog();
    UICustomAvatarView* p = page();
    std::vector<TarnPerson::ImageParts> before;
    // Taken before the roll, so that a change to any costume cell would be noticed, not just the
    // one to cell 0.
    for (int c = 0; c < UICustomAvatarView::kCandidates; ++c)
        before.push_back(p->getCandidate(c)->getImageParts());

    // One coin below the price: neither the coins nor the look may change.
    world->setTotalCoins(49);
    press(p->getRandomMenu());
    EXPECT_EQ(world->getTotalCoins(), 49);
    EXPECT_EQ(p->getCandidate(0)->getImageParts(), before[0]);

    world->setTotalCoins(50);
    {
        // Each draw plus one becomes a part, in order: 1, 4, 5, 6, 2, 3 gives {2, 5, 6, 7, 3, 4}.
        // The block ends the scripted draws right after the press.
        engine::ScriptedRandom draws({1, 4, 5, 6, 2, 3});
        press(p->getRandomMenu());
    }
    const TarnPerson::ImageParts rolled{2, 5, 6, 7, 3, 4};
    EXPECT_EQ(world->getTotalCoins(), 0);
    EXPECT_EQ(p->getCandidate(0)->getImageParts(), rolled);
    for (int c = 1; c < UICustomAvatarView::kCandidates; ++c)
        EXPECT_EQ(p->getCandidate(c)->getImageParts(), before[c]) << c;
    // The picture must follow the data: the third part, 6, is the hair.
    EXPECT_EQ(p->getPortrait(0)->part(AvatarSprite::kHair)->getDisplayFrameName(), "male_hair_6.png");
    EXPECT_EQ(avatar->getImageParts(), (TarnPerson::ImageParts{2, 3, 4, 5, 2, 3}));

    tapCell(1);  // looking at a costume not owned does not change the result
    closeWithX();
    EXPECT_EQ(avatar->getImageParts(), rolled);
}

// A starting look, the toggles touched in order, and the sex and parts expected once the page has
// closed.
struct SexCase {
    const char* name;
    Look look;
    std::vector<bool> touches;  // true: the female toggle, false: the male one
    int32_t sex;
    TarnPerson::ImageParts parts;
};

class SexToggles : public AvatarTest, public ::testing::WithParamInterface<SexCase> {};

TEST_P(SexToggles, EachTouchFlipsTheSexShown) {
    const SexCase& c = GetParam();
    dress(c.look);
    // All five costumes are owned, but only for the starting sex. After one flip none is, so a
    // costume cannot be carried over to the other sex.
    for (int k = 1; k <= 5; ++k) avatar->purchaseAvatarsex(9999 + k, c.look.sex);
    openOwnerDialog();
    UICustomAvatarView* p = page();
    for (bool female : c.touches) {
        touchSex(female);
    }
    EXPECT_EQ(p->getShownSex(), c.sex);
    // A toggle's index is 1 when its sex is shown and 0 otherwise, so the two always add up to 1.
    EXPECT_EQ(p->getFemaleToggle()->getSelectedIndex(), static_cast<unsigned>(c.sex));
    EXPECT_EQ(p->getMaleToggle()->getSelectedIndex(), static_cast<unsigned>(1 - c.sex));
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(p->getCandidate(k)->getSex(), c.sex);
    closeWithX();
    EXPECT_EQ(avatar->getSex(), c.sex);
    EXPECT_EQ(avatar->getImageParts(), c.parts);
}

const Look kOwnLook{0, {2, 3, 4, 5, 2, 3}, "Bo"};
const Look kInCostume{0, costume(4), "Bo"};

// Each touch flips the sex, whichever toggle it hits. From male, one touch of the male toggle
// gives 1, and two touches of the female one go 0, 1, 0. Back at the starting sex the look worn
// before returns, own look or costume alike.
INSTANTIATE_TEST_SUITE_P(
    Owner, SexToggles,
    ::testing::Values(SexCase{"ChangeGivesThePlainLook", kOwnLook, {true}, 1, kPlain},
                      SexCase{"MaleToggleFlipsToo", kOwnLook, {false}, 1, kPlain},
                      SexCase{"ChangeAndBackKeepsTheOwnLook", kOwnLook, {true, false}, 0, kOwnLook.parts},
                      SexCase{"CostumeChangeAndBackWearsItAgain", kInCostume, {true, true}, 0, costume(4)},
                      SexCase{"CostumeOfTheOtherSexIsNotTaken", kInCostume, {false}, 1, kPlain}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AvatarTest, CostumeWornAsMaleIsNotTakenAsFemale) {
    dress({0, costume(3), "Bo"});
    avatar->purchaseAvatarsex(10002, 0);
    openOwnerDialog();
    UICustomAvatarView* p = page();
    touchSex(true);
    showCell(3);  // the female costume 3 is not owned
    expectButtons(p, {true, false, false});
    // The Use button is hidden here, so the handler is called directly; it must refuse a costume
    // not owned for this sex, or closing would dress her in it.
    p->useAvatarClicked(nullptr);
    closeWithX();
    EXPECT_EQ(avatar->getSex(), 1);
    EXPECT_EQ(avatar->getImageParts(), kPlain);
}

TEST_F(AvatarTest, StripSnapsToTheNearestCellAndTapsBringACellUnderTheFrame) {
    openOwnerDialog();
    UICustomAvatarView* p = page();
    UIAvatarScrollView* strip = p->getScrollView();
    const float cw = static_cast<float>(p->getCellWidth());
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    // Taken in the strip's own space and not its container's, so each drag can start at the same
    // point although the content has moved.
    const engine::Vec2 start = strip->convertToWorldSpace({cw * 2.5f, 60});
    // Each drag starts from the cell where the last one snapped. From 0, just over half a cell
    // reaches 1; a little under half falls back to 1; over half reaches 2; a little under half
    // backwards stays at 2; and one cell plus 10 backwards ends nearest to 1.
    struct Drag {
        float distance;
        int cell;
    } drags[] = {{cw / 2 + 4, 1}, {cw / 2 - 6, 1}, {cw / 2 + 4, 2}, {-(cw / 2 - 6), 2}, {-(cw + 10), 1}};
    for (const Drag& d : drags) {
        // The content follows once the finger has left the tap distance behind.
        const float finger = d.distance + (d.distance > 0 ? 1 : -1) * engine::ScrollView::kTapDistance;
        touches->touchesBegan({{3, start}});
        for (int i = 1; i <= 10; ++i) {
            // The finger moves left for a positive distance, which brings higher cells under the
            // frame.
            touches->touchesMoved({{3, start + engine::Vec2{-finger * i / 10, 0}}});
            frames(1);
        }
        frames(6);  // held still: no glide
        touches->touchesEnded({{3, start + engine::Vec2{-finger, 0}}});
        frames(30);
        EXPECT_EQ(p->getSelectedCell(), d.cell) << d.distance;
        // The content moves left as the cell number grows: cell 2 rests at -2 * cw.
        EXPECT_FLOAT_EQ(strip->getContentOffset().x, -d.cell * cw) << d.distance;
    }
    tapCell(2);  // the cell right of the frame
    EXPECT_EQ(p->getSelectedCell(), 2);
    tapCell(1);
    EXPECT_EQ(p->getSelectedCell(), 1);
}

// The arrows at the strip's ends point back towards the costumes and move one cell when tapped;
// the costume chosen reads "In Use" on its button.
TEST_F(AvatarTest, ArrowsMoveTowardsTheCostumesAndTheChosenOneIsInUse) {
    dress({1, costume(3), "Ada"});
    avatar->purchaseAvatarsex(10002, 1);
    // 10003 is costume 4. It is owned but not worn, which is the case that reads "Use".
    avatar->purchaseAvatarsex(10003, 1);
    openOwnerDialog();
    UICustomAvatarView* p = page();
    UIAvatarScrollView* strip = p->getScrollView();
    const float cw = static_cast<float>(p->getCellWidth());
    ASSERT_EQ(p->getSelectedCell(), 3);
    EXPECT_EQ(p->getUseLabel()->getString(), "In Use") << "the costume worn";
    tapCell(4);  // the cell right of the frame: costume 4, owned, not worn
    ASSERT_EQ(p->getSelectedCell(), 4);
    EXPECT_EQ(p->getUseLabel()->getString(), "Use");
    press(p->getUseMenu());
    EXPECT_EQ(p->getUseLabel()->getString(), "In Use") << "chosen now";

    const auto tapArrow = [&](int tag) {
        // The arrow is a child of the moving container, so its place on the screen is worked out
        // anew for each tap.
        engine::Node* arrow = strip->getContainer()->getChildByTag(tag);
        ASSERT_NE(arrow, nullptr);
        tap(arrow->convertToWorldSpaceAR({0, 0}));
        frames(30);
    };
    showCell(5);  // the last costume: the arrow after it shows at the right
    frames(30);
    tapArrow(UICustomAvatarView::kArrowBackTag);
    EXPECT_EQ(p->getSelectedCell(), 4) << "back towards the costumes";
    showCell(0);
    frames(30);
    tapArrow(UICustomAvatarView::kArrowFrontTag);
    EXPECT_EQ(p->getSelectedCell(), 1);
    EXPECT_FLOAT_EQ(strip->getContentOffset().x, -cw);
}

// The floor dialog's dress mode, reduced to what the page asks of its host.
struct DressHost : AvatarPageHost {
    // Calls the page makes on its host are counted or recorded here for the tests to compare.
    int closed = 0;
    bool cashOnQuit = false;
    std::vector<int32_t> reloaded;
    // Set after creation, because the page needs the host to be created first; until then the
    // calls below skip it.
    UICustomAvatarView* page = nullptr;
    void setShowCashBuyingOnQuit(bool on) override { cashOnQuit = on; }
    // Passes the close on to the page, as its onClose() is not reached otherwise on this path.
    void closeDialog(engine::Ref*) override {
        ++closed;
        if (page) page->onClose(nullptr);
    }
    // Taking the page off its parent may free it, so after OK the test reads only the resident and
    // the host.
    void reloadPersonTab(int32_t index) override {
        reloaded.push_back(index);
        if (page) page->removeFromParent();
    }
};

TEST_F(AvatarTest, DressModeOkAppliesAndReloadsTheTab) {
    // The reference keeps the resident alive for the checks after the page has been removed.
    engine::RefPtr<TarnPerson> resident(TarnPerson::create());
    resident->setName("Lee");
    resident->getImageParts() = {1, 2, 2, 2, 2, 2};
    // Exactly the price of one costume.
    ASSERT_TRUE(StoreBridge::addCurrencyAmount(StoreBridge::kBucksCurrency, 5));
    DressHost dressHost;
    auto* page = UICustomAvatarView::create({282, 224}, {19, 95}, resident.get(), &dressHost, true);
    ASSERT_NE(page, nullptr);
    // tapCell() takes no page, so the fixture is told here to use this one instead of a page in
    // the owner's dialog.
    dressHost.page = hostedPage = page;
    // The page hands this index back through reloadPersonTab() when OK is pressed.
    page->setPersonTab2Reload(3);
    game->addChild(page, 1);
    frames(30);
    ASSERT_NE(page->getOkMenu(), nullptr);
    tapCell(1);
    press(page->getBuyMenu());
    // The purchase alone leaves the part at 2; costume 1 would make it 10000.
    EXPECT_EQ(resident->getImageParts()[4], 2) << "bought, not yet applied";
    press(page->getOkMenu());
    EXPECT_EQ(resident->getImageParts(), costume(1));
    EXPECT_TRUE(resident->isAvatarPurchasedavatarSex(10000, 0));
    EXPECT_EQ(dressHost.reloaded, std::vector<int32_t>{3});
    // OK reloads the tab and leaves the dialog around it open.
    EXPECT_EQ(dressHost.closed, 0);
}

TEST_F(AvatarTest, DressModeYesToMoreBucksClosesTheHost) {
    engine::RefPtr<TarnPerson> resident(TarnPerson::create());
    DressHost dressHost;
    auto* page = UICustomAvatarView::create({282, 224}, {19, 95}, resident.get(), &dressHost, true);
    ASSERT_NE(page, nullptr);
    dressHost.page = hostedPage = page;
    game->addChild(page, 1);
    frames(30);
    tapCell(1);
    // No bucks were added in this test, so the press brings up the alert instead of a purchase.
    press(page->getBuyMenu());
    auto shown = alerts();
    ASSERT_EQ(shown.size(), 1u);
    shown[0]->okClicked(nullptr);
    // Yes works through the host: the flag is set, closeDialog() runs once, and its call to
    // onClose() closes the page.
    EXPECT_TRUE(dressHost.cashOnQuit);
    EXPECT_EQ(dressHost.closed, 1);
    EXPECT_TRUE(page->isClosed());
}

}  // namespace
}  // namespace avatartest
