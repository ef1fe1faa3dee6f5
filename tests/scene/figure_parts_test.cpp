/*
 * Checks how a person's sex and style numbers become a drawn figure and how that figure behaves in
 * a scene: picture names, joints, drawing order, opacity, mirroring, strolling and the labels over
 * the person. A look is written into a TarnPerson, a figure is made from it, and its parts are
 * read back. The figure comes either straight from AvatarSprite::create as a still portrait, or
 * from setUpSceneObjects as the walking figure on a PersonNode. Timed checks step the scene in
 * frames of 1/60 s, and a walk between neighbouring stay points takes 96 of them, 1.6 s.
 */
#include <cmath>

#include "engine/actions/FadeTo.h"
#include "engine/base/Random.h"
#include "tests/scene/figure_fixture.h"
#include "uikit/TarnSpriteHolder.h"

namespace figuretest {
namespace {

using Part = AvatarSprite::Part;

// The two arrays use different orders: parts goes into getImageParts() index by index, while
// frames is indexed by AvatarSprite::Part, so a change to that enum's order must be repeated in
// every table here.
struct Look {
    const char* name;
    int sex;
    int parts[6];  // skin, head, hair, nose-and-mouth, clothes, legs
    // Expected frames: body, head, left arm, right arm, left foot, right foot, nose-and-mouth, hair.
    const char* frames[AvatarSprite::kPartCount];
};

// In the first row skin 2 and clothes 3 give male_2_body_3 and both arms, and legs 2 gives both
// feet; hair and nose-and-mouth names carry no skin number. The rows differ in sex and in all six
// numbers, so the refresh test below notices any part that keeps its old picture.
const Look kLooks[] = {
    {"male, skin 2, clothes 3",
     0,
     {2, 4, 7, 11, 3, 2},
     {"male_2_body_3.png", "male_2_head_4.png", "male_2_larm_3.png", "male_2_rarm_3.png",
      "male_2_lfoot_2.png", "male_2_rfoot_2.png", "male_nose_mouth_11.png", "male_hair_7.png"}},
    {"female, skin 1, last styles",
     1,
     {1, 20, 18, 18, 14, 6},
     {"female_1_body_14.png", "female_1_head_20.png", "female_1_larm_14.png", "female_1_rarm_14.png",
      "female_1_lfoot_6.png", "female_1_rfoot_6.png", "female_nose_mouth_18.png", "female_hair_18.png"}},
};

// Gives the person a look but no figure, so the caller chooses how the figure is made. The
// reference put in t.people keeps the returned raw pointer valid until the list is cleared.
TarnPerson* dressed(FigureTest& t, const Look& look) {
    TarnPerson* p = t.people.emplace_back(t.newPerson()).get();
    p->setSex(look.sex);
    for (int i = 0; i < 6; ++i) p->getImageParts()[i] = look.parts[i];
    return p;
}

using FigureParts = FigureTest;

// Checks the loaded frame as well as the name, because a style without a picture leaves the sprite
// with a null frame.
void expectFrames(AvatarSprite* figure, const char* const frames[]) {
    for (int part = 0; part < AvatarSprite::kPartCount; ++part) {
        engine::Sprite* s = figure->part(static_cast<Part>(part));
        EXPECT_EQ(s->getDisplayFrameName(), frames[part]) << "part " << part;
        EXPECT_NE(s->getSpriteFrame(), nullptr) << frames[part] << " is loaded";
    }
}

TEST_F(FigureParts, PartsComeFromThePersonsLook) {
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.name);
        AvatarSprite* figure = AvatarSprite::create(dressed(*this, look), true);
        expectFrames(figure, look.frames);
    }
}

TEST_F(FigureParts, CostumesUseTheirStyleNumbersForEveryPart) {
    for (int sex : {0, 1}) {
        for (int k = 1; k <= 5; ++k) {
            // Runs from 10000 for k = 1 to 10004 for k = 5.
            const int style = 9999 + k;
            Look look{"costume", sex, {1, 1, 1, 1, 1, 1}, {}};
            TarnPerson* p = dressed(*this, look);
            // Replaces the plain style 1 set above; the 1 passed here is the skin, which stays as
            // the middle number of the body, head and limb names.
            p->update2VIPAvatarImagesskinColor(style, 1);
            const std::string sx = sex ? "female" : "male", n = std::to_string(style);
            const std::string names[] = {sx + "_1_body_" + n + ".png",     sx + "_1_head_" + n + ".png",
                                         sx + "_1_larm_" + n + ".png",     sx + "_1_rarm_" + n + ".png",
                                         sx + "_1_lfoot_" + n + ".png",    sx + "_1_rfoot_" + n + ".png",
                                         sx + "_nose_mouth_" + n + ".png", sx + "_hair_" + n + ".png"};
            // These pointers borrow the text of names, which therefore has to live until
            // expectFrames returns.
            const char* frames[AvatarSprite::kPartCount];
            for (int i = 0; i < AvatarSprite::kPartCount; ++i) frames[i] = names[i].c_str();
            SCOPED_TRACE(names[0]);
            expectFrames(AvatarSprite::create(p, true), frames);
        }
    }
}

TEST_F(FigureParts, RefreshFollowsAChangedLook) {
    TarnPerson* p = dressed(*this, kLooks[0]);
    // The figure has to exist before the look changes, otherwise it would be built from the new
    // look and refreshAvatar would prove nothing.
    p->setUpSceneObjects(1);
    p->setSex(kLooks[1].sex);
    for (int i = 0; i < 6; ++i) p->getImageParts()[i] = kLooks[1].parts[i];
    p->refreshAvatar();
    expectFrames(figureOf(p), kLooks[1].frames);
}

// Every part picture is drawn on one canvas; the figure centres each canvas on its origin, so
// unturned parts cover the same box, and each limb turns about its joint.
TEST_F(FigureParts, PartsShareOneCanvasCentredOnTheFigure) {
    AvatarSprite* figure = AvatarSprite::create(dressed(*this, kLooks[0]), true);
    const engine::Rect body = figure->part(AvatarSprite::kBody)->getBoundingBox();
    // A canvas centred on the origin with its corner at (-32, -40) is 64 wide and 80 high; the
    // joint sums below use these halves.
    EXPECT_NEAR(body.origin.x, -32, 1e-3);
    EXPECT_NEAR(body.origin.y, -40, 1e-3);
    const struct {
        Part part;
        float jointX, jointY;  // from the canvas's top-left corner
    } joints[] = {{AvatarSprite::kLeftFoot, 37, 50},
                  {AvatarSprite::kRightFoot, 33, 50},
                  {AvatarSprite::kLeftArm, 38, 43},
                  {AvatarSprite::kRightArm, 33, 43},
                  {AvatarSprite::kHead, 33, 43}};
    for (const auto& j : joints) {
        engine::Sprite* s = figure->part(j.part);
        const engine::Rect box = s->getBoundingBox();
        EXPECT_NEAR(box.origin.x, body.origin.x, 1e-3) << "part " << j.part;
        EXPECT_NEAR(box.origin.y, body.origin.y, 1e-3) << "part " << j.part;
        // The joint stays put when the part turns.
        s->setRotation(25);
        const engine::Vec2 joint = s->convertToWorldSpace(s->getAnchorPointInPoints());
        // Canvas points count down from the top and node points count up from the centre, so the
        // left foot's joint (37, 50) becomes (5, -10).
        const engine::Vec2 expected = figure->convertToWorldSpace({j.jointX - 32, 40 - j.jointY});
        EXPECT_NEAR(joint.x, expected.x, 1e-3) << "part " << j.part;
        EXPECT_NEAR(joint.y, expected.y, 1e-3) << "part " << j.part;
        s->setRotation(0);
    }
    // Back to front: right arm, right foot, left foot, body, head, left arm.
    const Part order[] = {AvatarSprite::kRightArm, AvatarSprite::kRightFoot, AvatarSprite::kLeftFoot,
                          AvatarSprite::kBody,     AvatarSprite::kHead,      AvatarSprite::kLeftArm};
    // Six children for eight parts: nose-and-mouth and hair hang on the head, so they turn and
    // scale with it.
    ASSERT_EQ(figure->getChildrenCount(), 6u);
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(figure->getChildren()[i], figure->part(order[i])) << i;
    auto* head = figure->part(AvatarSprite::kHead);
    EXPECT_EQ(figure->part(AvatarSprite::kNoseMouth)->getParent(), head);
    EXPECT_EQ(figure->part(AvatarSprite::kHair)->getParent(), head);
    EXPECT_EQ(figure->part(AvatarSprite::kHair)->getBoundingBox().origin.x, 0);
}

TEST_F(FigureParts, MissingPicturesDrawNothingAndDoNotStopTheFigure) {
    Look look{"unknown styles", 0, {7, 99, 99, 99, 99, 99}, {}};
    TarnPerson* p = dressed(*this, look);
    p->setUpSceneObjects(1);
    AvatarSprite* figure = figureOf(p);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->part(AvatarSprite::kBody)->getSpriteFrame(), nullptr);
    floor->addChild(nodeOf(p));
    // This figure was never placed at a stay point, so it sets out from x = 0 and three points on
    // means three step lengths.
    figure->walk2StayPoint(3);
    frames(3 * 96);
    EXPECT_NEAR(nodeOf(p)->getPositionX(), 3 * figure->getStepLength(), 1e-3);
    // Nothing is asserted about the drawing; it only has to get through parts that have no frame.
    screen->clear({0, 0, 0, 255});
    engine::Director::getInstance()->drawScene(*screen);
}

TEST_F(FigureParts, TowerFigureBreathesAndFacesRightPortraitStandsStill) {
    TarnPerson* p = resident();
    AvatarSprite* tower = figureOf(p);
    EXPECT_FALSE(tower->isStill());
    EXPECT_FLOAT_EQ(tower->getScaleX(), -AvatarSprite::kScale) << "mirrored once";
    EXPECT_FLOAT_EQ(tower->getScaleY(), AvatarSprite::kScale);
    AvatarSprite* portrait = AvatarSprite::create(p, true);
    EXPECT_FLOAT_EQ(portrait->getScaleX(), AvatarSprite::kScale);
    // Actions advance only in the running scene, so the portrait must be in it for its stillness
    // to mean anything.
    scene->addChild(portrait);
    frames(12);
    EXPECT_GT(tower->part(AvatarSprite::kHead)->getScaleY(), 1.0f);
    EXPECT_EQ(portrait->part(AvatarSprite::kHead)->getScaleY(), 1.0f);
    EXPECT_EQ(portrait->part(AvatarSprite::kHead)->getNumberOfRunningActions(), 0u);
    portrait->reverseFaceDirection();
    EXPECT_FLOAT_EQ(portrait->getScaleX(), -AvatarSprite::kScale);
}

// Setting the person's opacity writes 128 to the node, the figure and the sprites alike. If a
// parent's opacity were multiplied in as well, a part would show at about 128 * 128 / 255 = 64.
TEST_F(FigureParts, OpacityReachesEveryPartOnce) {
    TarnPerson* p = resident();
    p->setOpacity(128);
    AvatarSprite* figure = figureOf(p);
    EXPECT_EQ(nodeOf(p)->getOpacity(), 128);
    EXPECT_EQ(figure->getOpacity(), 128);
    for (int part = 0; part < AvatarSprite::kPartCount; ++part) {
        engine::Sprite* s = figure->part(static_cast<Part>(part));
        EXPECT_EQ(s->getOpacity(), 128) << part;
        EXPECT_EQ(s->getDisplayedOpacity(), 128) << part << ": not dimmed twice";
    }
    // A fade run on the person node fades the figure the same way.
    nodeOf(p)->runAction(engine::FadeOut::create(0.5f));
    // 30 frames are exactly the 0.5 s of the fade.
    frames(30);
    EXPECT_EQ(figure->part(AvatarSprite::kHair)->getDisplayedOpacity(), 0);
}

// The second call with the same argument shows that the facing is set, not toggled.
TEST_F(FigureParts, VehicleFacingMirrorsThePersonNode) {
    TarnPerson* p = resident();
    p->prepare4Vehicle(false);
    EXPECT_LT(nodeOf(p)->getScaleX(), 0);
    p->prepare4Vehicle(false);
    EXPECT_LT(nodeOf(p)->getScaleX(), 0) << "stays mirrored";
}

TEST_F(FigureParts, PersonStartsItsStrollOnce) {
    // One start draws two numbers. The script holds four, so a second start that drew again would
    // show up in the count instead of running out of numbers.
    engine::ScriptedRandom random({1, 3, 1, 1});  // walk from stay point 0 to 4
    TarnPerson* p = resident();
    p->startRandomWalking();
    p->startRandomWalking();
    EXPECT_EQ(random.drawn(), 2u);
    EXPECT_EQ(figureOf(p)->getStayIndex(), 4);
    frames(4 * 96);
    EXPECT_NEAR(nodeOf(p)->getPositionX(), figureOf(p)->stayPointX(4), 1e-3);
}

// The notification over a delivered visitor shows for 6.5 s and then pays its coins.
TEST_F(FigureParts, NotificationEndsAndPays) {
    TarnPerson* p = resident();
    p->setTargetDoorNumber(0);
    p->setMoveInNotification(1);
    p->startMoveInNotification();
    auto* bar = dynamic_cast<engine::Node*>(p->getMoveInStatusBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), nodeOf(p)) << "moves with the person";
    // 6.5 s are 390 frames: after 389 nothing may be paid yet, and the next frame must pay, so a
    // payout one frame early or late fails.
    frames(390 - 1);
    EXPECT_EQ(world->getTotalCoins(), 0);
    frames(1);
    EXPECT_EQ(world->getTotalCoins(), 6) << "paid into the person's world";
    EXPECT_EQ(p->getMoveInStatusBar(), nullptr);
    EXPECT_EQ(p->getMoveInNotification(), 0);
}

TEST_F(FigureParts, LobbyLabelSitsOverTheMirroredPerson) {
    TarnPerson* p = resident();
    p->setTargetDoorNumber(3);
    p->displayWaitingLabelInLobby();
    auto* bar = dynamic_cast<engine::Node*>(p->getMoveInStatusBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getParent(), nodeOf(p));
    // The label's own -1 cancels the mirroring of the node it hangs on, which keeps its text
    // readable.
    EXPECT_EQ(bar->getScaleX(), -1);
    p->prepare4Vehicle(true);
    EXPECT_EQ(bar->getParent(), nullptr) << "boarding removes the label";
}

// A figure whose person is gone keeps standing in the scene without reaching the person.
TEST_F(FigureParts, FigureOutlivesItsPerson) {
    TarnPerson* p = resident();
    // Holds the node by itself, since clearing people lets the person go; the null getPerson()
    // results show that neither node nor figure keeps its person alive.
    engine::RefPtr<PersonNode> node(nodeOf(p));
    people.clear();
    EXPECT_EQ(node->getPerson(), nullptr);
    EXPECT_EQ(node->getFigure()->getPerson(), nullptr);
    // The refresh and the walk pass simply by running to their end without a person to read from.
    node->getFigure()->refreshAvatar();
    node->getFigure()->walk2StayPoint(2);
    frames(2 * 96);
}

}  // namespace
}  // namespace figuretest
