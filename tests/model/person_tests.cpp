/*
 * Drives TarnPerson objects and checks what they ask the scene to draw, what they pay and which
 * values they keep. RecordingPresenter takes the place of the scene: it creates a world, registers
 * itself there and turns the calls it receives into counters and stored values. A person from its
 * person() reaches it through that world, so the presenter has to stay alive while the person is
 * used. Tests of plain values use newPerson(), whose persons belong to no world.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"

namespace {

// Records what the person asks the scene to draw. Persons made by `person()` belong to its world,
// which draws through it and takes the coins they pay.
class RecordingPresenter : public PersonPresenter {
  public:
    RecordingPresenter() : world(TarnWorld::create()) { world->setPersonPresenter(this); }
    // The world is reference counted and may outlive this object, so it must not keep a pointer to
    // it. Clearing the pointer here also comes before the world member itself is released.
    ~RecordingPresenter() override { world->setPersonPresenter(nullptr); }

    engine::RefPtr<TarnPerson> person() {
        // adopt takes over the reference that new created instead of adding one, so the person is
        // freed when its last holder lets go.
        auto p = engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
        world->adoptPerson(p);
        return p;
    }
    int32_t coins() const { return world->getTotalCoins(); }

    // Returns a real object because a person without a figure does not start walking.
    engine::RefPtr<engine::Ref> createFigure(TarnPerson&) override { return node(); }
    void refreshFigure(TarnPerson&) override {}
    void startRandomWalk(TarnPerson&) override { ++walks; }
    void setFacingMirrored(TarnPerson&) override { ++mirrored; }
    // The returned node becomes the person's status bar, which the tests see through
    // getMoveInStatusBar().
    engine::RefPtr<engine::Ref> showLobbyLabel(TarnPerson&, const LobbyLabel& l) override {
        lastLabel = l;
        return node();
    }
    engine::RefPtr<engine::Ref> showNotification(TarnPerson&, const Notification& n) override {
        notifications.push_back(n);
        return node();
    }
    void removeStatusBar(TarnPerson&, engine::Ref*) override { ++removed; }
    void setOpacity(TarnPerson&, uint8_t o) override { opacity = o; }

    engine::RefPtr<TarnWorld> world;
    // Opacity starts at -1, a value no uint8_t can hold, so "not set yet" differs from fully
    // transparent.
    int walks = 0, mirrored = 0, removed = 0, opacity = -1;
    LobbyLabel lastLabel;
    std::vector<Notification> notifications;

  private:
    struct Node : engine::Ref {};
    static engine::RefPtr<engine::Ref> node() { return engine::RefPtr<engine::Ref>::adopt(new Node); }
};

engine::RefPtr<TarnPerson> newPerson() {
    return engine::RefPtr<TarnPerson>::adopt(new TarnPerson);
}

// Unset ids and doors are -1 because 0 is a valid door and a valid person id. Skills and image
// parts start as zeros.
TEST(Person, InitialValues) {
    auto p = newPerson();
    EXPECT_EQ(p->getPersonID(), -1);
    EXPECT_EQ(p->getName(), "Pello Marsk");
    EXPECT_EQ(p->getHomeShopID(), -1);
    EXPECT_EQ(p->getWorkShopID(), -1);
    EXPECT_EQ(p->getDreamJobShopGenre(), -1);
    EXPECT_EQ(p->getDreamJobShopTypeInGenre(), -1);
    EXPECT_EQ(p->getTargetDoorNumber(), -1);
    EXPECT_EQ(p->getVisitShopID(), -1);
    EXPECT_EQ(p->getStatus(), PersonStatusArriving);
    EXPECT_FALSE(p->isVIP());
    EXPECT_EQ(p->getSkills(), TarnPerson::Skills{});
    EXPECT_EQ(p->getImageParts(), TarnPerson::ImageParts{});
}

// Notification text, and the coins paid when it ends: only codes 1 and 2 pay.
TEST(PersonNotification, TextAndCoinsPaidWhenItEnds) {
    // The paid amounts fit 6 + 3 * door, times ten for a rich visitor: door 4 gives 18, or 180
    // when rich, and door 3 gives 15 * 10 = 150. A move-in pays the same amount but shows words
    // instead of the sum.
    struct Case {
        int door;
        bool rich;
        int vip;
        int code;
        const char* text;
        int coins;
    } cases[] = {
        {0, false, 0, 1, "+6", 6},       {4, true, 0, 1, "+180", 180},     {4, false, 0, 1, "+18", 18},
        {0, false, 0, 2, "Moved In", 6}, {3, true, 0, 2, "Moved In", 150}, {2, false, 1, 3, "VIP", 0},
        {2, false, 0, 20, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "door " << c.door << " code " << c.code);
        // A new presenter for each row brings a new world, so coins and notifications start from
        // nothing.
        RecordingPresenter view;
        auto p = view.person();
        p->setTargetDoorNumber(c.door);
        p->setIsRichVisitor(c.rich);
        p->setVipType(c.vip);
        p->setMoveInNotification(c.code);
        p->startMoveInNotification();
        ASSERT_EQ(view.notifications.size(), 1u);
        EXPECT_EQ(view.notifications[0].text, c.text);
        EXPECT_EQ(view.coins(), 0) << "nothing is paid before the notification ends";
        p->moveInNotificationDone();
        EXPECT_EQ(view.coins(), c.coins);
        // Ending resets the code to 0, and that is why the second call below has nothing left to
        // pay.
        EXPECT_EQ(p->getMoveInNotification(), 0);
        EXPECT_EQ(p->getMoveInStatusBar(), nullptr);
        p->moveInNotificationDone();
        EXPECT_EQ(view.coins(), c.coins) << "a finished notification pays once";
    }
}

TEST(PersonNotification, BuyerSlotOutOfRangeOrFloorGoneShowsEmpty) {
    RecordingPresenter view;
    engine::RefPtr<TarnShop> floor = TarnShop::create();
    floor->setShopID(7);
    view.world->setShops({floor});
    auto p = view.person();
    p->setVisitShopID(7);
    // Codes 20 to 22 stand for buyer slots 0 to 2. Code 23 would be slot 3, which is out of range
    // and is reported as -1.
    for (int code : {20, 22, 23}) {
        p->setMoveInNotification(code);
        p->startMoveInNotification();
        EXPECT_EQ(view.notifications.back().buyerSlot, code <= 22 ? code - 20 : -1);
    }
    // No floor has id 8, so code 21 gives -1 here although slot 1 is in range.
    p->setVisitShopID(8);
    p->setMoveInNotification(21);
    p->startMoveInNotification();
    EXPECT_EQ(view.notifications.back().buyerSlot, -1);
    // Nothing is checked afterwards; the call just has to cope with the floor being gone.
    p->moveInNotificationDone();
}

TEST(Person, RandomWalkStartsOnceWithAtMostOneMovedInNotification) {
    RecordingPresenter view;
    auto p = view.person();
    p->startRandomWalking();
    EXPECT_EQ(view.walks, 0) << "no figure yet";
    // Creates the figure, after which walking can start. Of the two calls that follow, the second
    // must add neither a walk nor a notification.
    p->setUpSceneObjects(1);
    p->setMoveInNotification(2);
    p->startRandomWalking();
    p->startRandomWalking();
    EXPECT_EQ(view.walks, 1);
    EXPECT_EQ(view.notifications.size(), 1u);
}

TEST(Person, LobbyLabelAndBoarding) {
    RecordingPresenter view;
    auto p = view.person();
    p->setTargetDoorNumber(0);
    p->displayWaitingLabelInLobby();
    // The label is not the raw door index: door 0 is shown as "2".
    EXPECT_EQ(view.lastLabel.text, "2");
    p->setVipType(VIPTypeBuyAll);
    // A VIP type takes the place of the door number. The rich flag set next brings the coin icon
    // even though the VIP type is still there.
    EXPECT_EQ(p->lobbyLabel().text, "VIP");
    p->setIsRichVisitor(true);
    EXPECT_TRUE(p->lobbyLabel().coinIcon);
    EXPECT_NE(p->getMoveInStatusBar(), nullptr);
    p->prepare4Vehicle(false);
    EXPECT_NE(p->getMoveInStatusBar(), nullptr) << "leaving the car keeps labels";
    p->prepare4Vehicle(true);
    EXPECT_EQ(p->getMoveInStatusBar(), nullptr);
    // Both calls turn the figure, entering and leaving alike, but just the entering one removes
    // the label.
    EXPECT_EQ(view.mirrored, 2);
}

TEST(Person, OpacityReachesTheFigure) {
    RecordingPresenter view;
    auto p = view.person();
    p->setOpacity(40);
    EXPECT_EQ(p->getOpacity(), 40);
    EXPECT_EQ(view.opacity, 40);
}

TEST(Person, ImagePartNames) {
    auto p = newPerson();
    // The order is skin, head, hair, nose and mouth, clothes, legs. Arms share the clothes number
    // with the body, so they give 3, and both feet use the legs number 4.
    p->getImageParts() = {2, 5, 7, 9, 3, 4};
    struct Case {
        int part;
        const char* male;
    } cases[] = {
        {BodyPartHead, "male_2_head_5.png"},          {BodyPartHair, "male_hair_7.png"},
        {BodyPartNoseMouth, "male_nose_mouth_9.png"}, {BodyPartBody, "male_2_body_3.png"},
        {BodyPartLeftArm, "male_2_larm_3.png"},       {BodyPartRightArm, "male_2_rarm_3.png"},
        {BodyPartLeftFoot, "male_2_lfoot_4.png"},     {BodyPartRightFoot, "male_2_rfoot_4.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(p->imagePartName(c.part).value_or("none"), c.male);
    // An unknown part gives no name at all, so a caller has to check before using the result.
    for (int bad : {0, 5, 10, -1}) EXPECT_FALSE(p->imagePartName(bad).has_value()) << bad;
    p->getImageParts()[0] = 1;
    EXPECT_EQ(*p->imagePartName(BodyPartHair), "male_hair_7.png") << "hair does not depend on skin";
    p->setSex(1);
    EXPECT_EQ(*p->imagePartName(BodyPartBody), "female_1_body_3.png");
}

TEST(Person, PremiumAvatarLookAndCostumeKeys) {
    auto p = newPerson();
    p->getImageParts()[6] = 77;
    p->update2VIPAvatarImagesskinColor(4, 1);
    // The first argument fills slots 1 to 5 and the second goes into the skin slot 0. Slot 6 is
    // left alone, so 77 survives.
    EXPECT_EQ(p->getImageParts(), (TarnPerson::ImageParts{1, 4, 4, 4, 4, 4, 77}));
    EXPECT_FALSE(p->isAvatarPurchasedavatarSex(10002, 1));
    p->purchaseAvatarsex(10002, 1);
    EXPECT_TRUE(p->isAvatarPurchasedavatarSex(10002, 1));
    // Purchases are kept per sex under the key sex_id, so buying 10002 for sex 1 does not unlock
    // it for sex 0.
    EXPECT_FALSE(p->isAvatarPurchasedavatarSex(10002, 0));
    EXPECT_EQ(p->getPurchasedAvatars().count("1_10002"), 1u);
}

TEST(Person, DreamJobNeedsGenreAndType) {
    auto p = newPerson();
    p->setDreamJobShopGenre(5);
    p->setDreamJobShopTypeInGenre(2);
    EXPECT_TRUE(p->isDreamJob(5, 2));
    EXPECT_FALSE(p->isDreamJob(5, 1));
    EXPECT_FALSE(p->isDreamJob(4, 2));
    // This person has no world and its work floor id is still -1, so the lookup has to return null
    // without either.
    EXPECT_EQ(p->getWorkShop(), nullptr) << "no job, no work floor";
}

}  // namespace
