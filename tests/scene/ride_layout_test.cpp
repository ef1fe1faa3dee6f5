// What a ride puts on the screen leaves the tower readable on every screen shape: the up and down
// buttons keep off the lobby queue's tags and the VIP's bubble, and the big floor number keeps off
// every floor's name sign.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "scene/ElevatorRide.h"
#include "scene/HudLayer.h"
#include "tests/scene/TowerSceneFixture.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScreenBoxes.h"
#include "tests/support/GalleryShot.h"

namespace {

using engine::Node;
using engine::Rect;

struct Shape {
    const char* name;
    float height;             // of the screen in points (the width is always 320)
    engine::EdgeInsets safe;  // a phone's notch and home bar
};

// The designed screen (also a 2:3 desktop window), a tall phone, the same phone with its notch
// and home bar, and a landscape window (the 320 x 480 screen between bars, over a home bar).
const Shape kShapes[] = {
    {"320x480", 480, {}},
    {"390x844", 692, {}},
    {"390x844-notch", 692, {47, 0, 34, 0}},
    {"landscape", 480, {0, 0, 21, 0}},
};

// Names the shape in test names (gtest would print its bytes, which change from run to run).
void PrintTo(const Shape& shape, std::ostream* out) {
    *out << shape.name;
}

class RideLayoutTest : public TowerSceneTest, public ::testing::WithParamInterface<Shape> {
  protected:
    // A tower whose lobby queue has filled up, the first newcomer already on board, on a screen
    // of this shape.
    void build(int floors) {
        auto* director = engine::Director::getInstance();
        director->setWinSize({320, GetParam().height});
        director->setSafeAreaInsets(GetParam().safe);
        world = tower(floors);
        layer = layerOn(world);
        seconds(90);
        ride = &layer->ride();
    }
    // Starts the ride as a player does: a tap on the reminder icon, then the scroll to the lobby.
    void startRide() {
        Node* icon = layer->getElevatorReminderIcon();
        ASSERT_TRUE(icon->isVisible());
        tap(drawnOnScreen(icon).origin + engine::Vec2{10, 10});
        frames(60);
        ASSERT_TRUE(ride->isRiding());
    }
    std::vector<Rect> queueTags() const {
        std::vector<Rect> tags;
        for (const auto& person : world->getComersQueue())
            if (auto* bar = dynamic_cast<Node*>(person->getMoveInStatusBar()); bar && bar->isVisible())
                tags.push_back(drawnOnScreen(bar));
        return tags;
    }

    void hold(Node* button, int n, const std::function<void()>& each);
    // The name signs of the floors on screen: the board across each room carrying its name.
    std::vector<std::pair<int32_t, Rect>> nameSigns() const {
        std::vector<std::pair<int32_t, Rect>> signs;
        for (const auto& shop : world->getShops()) {
            ShopView* view = layer->viewForShop(*shop);
            if (!view || !view->isVisible() || !view->getTitleLabel()) continue;
            const Rect label = onScreen(view->getTitleLabel());
            const float left = view->convertToWorldSpace({0, 0}).x;
            signs.push_back(
                {shop->getDoorNumber(), {left, label.getMinY(), label.getMaxX() - left, label.size.height}});
        }
        return signs;
    }

    TarnWorld* world = nullptr;
    GameLayer* layer = nullptr;
    ElevatorRide* ride = nullptr;
};

// Holds a ride button down with a finger for `n` frames, calling `each` after every frame.
void RideLayoutTest::hold(Node* button, int n, const std::function<void()>& each) {
    auto* d = engine::Director::getInstance()->getTouchDispatcher();
    const engine::Vec2 at = centreOf(button->getChildren().front());  // the menu's item
    d->touchesBegan({{1, at}});
    for (int i = 0; i < n; ++i) {
        frames(1);
        each();
    }
    d->touchesEnded({{1, at}});
}

TEST_P(RideLayoutTest, TheButtonsKeepOffTheQueueTagsAndTheVipBubble) {
    build(4);
    ASSERT_GE(world->getComersQueue().size(), 2u) << "people wait in the lobby";
    world->getMyNewComer()->setVipType(VIPTypeBuyAll);
    startRide();
    const float hudTop = layer->getHud()->bottomRowTop();
    auto check = [&](const char* when) {
        const Rect vip = drawnOnScreen(ride->getVipBubble());
        ASSERT_TRUE(ride->getVipBubble()->isVisible()) << when;
        const std::vector<Rect> tags = queueTags();
        ASSERT_FALSE(tags.empty()) << when;
        for (Node* button :
             {static_cast<Node*>(ride->getUpButton()), static_cast<Node*>(ride->getDownButton()),
              static_cast<Node*>(ride->getArrow())}) {
            const Rect b = drawnOnScreen(button);
            for (const Rect& tag : tags)
                EXPECT_FALSE(overlap(b, tag))
                    << GetParam().name << " " << when << ": " << str(b) << " over tag " << str(tag);
            EXPECT_FALSE(overlap(b, vip))
                << GetParam().name << " " << when << ": " << str(b) << " over the VIP " << str(vip);
            EXPECT_GE(b.getMinY(), hudTop) << GetParam().name << " " << when << ": down in the HUD";
        }
    };
    check("at the start");
    // Up to the first floor and back down to the lobby, by the buttons themselves.
    TarnTransport* car = world->getTransport();
    hold(ride->getUpButton(), 40, [&] { check("driving up"); });
    EXPECT_GT(layer->getCarNode()->getPositionY(), 40) << "the up button drove the car";
    frames(90);
    check("stopped");
    hold(ride->getDownButton(), 60, [&] { check("driving down"); });
    frames(120);
    EXPECT_EQ(car->getStatus(), TPStatusStopped);
    check("back in the lobby");
}

TEST_P(RideLayoutTest, TheFloorNumberKeepsOffEveryFloorNameAndStaysInView) {
    build(14);
    world->getMyNewComer()->setTargetDoorNumber(13);  // rides past every floor checked
    startRide();
    const float hudTop = layer->getHud()->bottomRowTop();
    const float screenTop = GetParam().height - GetParam().safe.top;
    int checked = 0;
    auto check = [&] {
        Node* display = ride->getDoorDisplay();
        if (!display->isVisible() || ride->getDoorDisplay()->getString().empty()) return;
        ++checked;
        const Rect number = drawnOnScreen(display);
        EXPECT_GE(number.getMinY(), hudTop) << GetParam().name << ": " << str(number) << " in the HUD";
        EXPECT_LE(number.getMaxY(), screenTop) << GetParam().name << ": " << str(number) << " off the top";
        EXPECT_GE(number.getMinX(), 0) << str(number);
        for (const auto& [door, name] : nameSigns())
            EXPECT_FALSE(overlap(number, name))
                << GetParam().name << ": '" << ride->getDoorDisplay()->getString() << "' " << str(number)
                << " over the name sign of floor " << door << " " << str(name);
    };
    // Where the car rests the number also leaves every floor's door number in the shaft readable.
    auto checkAtRest = [&] {
        TarnTransport* car = world->getTransport();
        for (int i = 0; i < 600 && !(car->getStatus() == TPStatusStopped && car->getCurrentSpeed() == 0);
             ++i) {
            frames(1);
            check();
        }
        const Rect number = drawnOnScreen(ride->getDoorDisplay());
        for (const auto& shop : world->getShops()) {
            ShopView* view = layer->viewForShop(*shop);
            if (!view || !view->isVisible() || !view->getDoorLabel()) continue;
            const Rect door = onScreen(view->getDoorLabel());
            EXPECT_FALSE(overlap(number, door))
                << GetParam().name << ": '" << ride->getDoorDisplay()->getString() << "' " << str(number)
                << " over the door number of floor " << shop->getDoorNumber() << " " << str(door);
        }
    };
    // Up in three legs past the tenth floor (two digits), then down again.
    for (int leg = 0; leg < 3; ++leg) {
        hold(ride->getUpButton(), 240, check);
        checkAtRest();
    }
    EXPECT_GE(std::stoi(ride->getDoorDisplay()->getString()), 10) << "two digits were shown";
    hold(ride->getDownButton(), 240, check);
    checkAtRest();
    EXPECT_GT(checked, 600);
}

TEST_P(RideLayoutTest, TheVipBubbleKeepsOffTheNameSignsWhereverTheCarRests) {
    build(10);
    TarnPerson* vip = world->getMyNewComer();
    vip->setVipType(VIPTypeBuyAll);
    vip->setTargetDoorNumber(9);  // rides past every floor checked
    startRide();
    TarnTransport* car = world->getTransport();
    auto check = [&](const std::string& when) {
        ASSERT_TRUE(ride->getVipBubble()->isVisible()) << when;
        const Rect bubble = drawnOnScreen(ride->getVipBubble());
        EXPECT_LE(bubble.getMaxY(), GetParam().height - GetParam().safe.top) << when;
        for (const auto& [door, name] : nameSigns())
            EXPECT_FALSE(overlap(bubble, name))
                << GetParam().name << " " << when << ": " << str(bubble) << " over the name sign of floor "
                << door << " " << str(name);
    };
    check("at the start");
    for (int32_t floor = 0; floor < 5; ++floor) {
        const float inside = 132.0f * static_cast<float>(floor + 1) + 40 + 10;
        auto* d = engine::Director::getInstance()->getTouchDispatcher();
        const engine::Vec2 up = centreOf(ride->getUpButton()->getChildren().front());
        d->touchesBegan({{1, up}});
        for (int i = 0; i < 600 && layer->getCarNode()->getPositionY() < inside; ++i) frames(1);
        d->touchesEnded({{1, up}});
        for (int i = 0; i < 600 && !(car->getStatus() == TPStatusStopped && car->getCurrentSpeed() == 0); ++i)
            frames(1);
        ASSERT_EQ(ride->getLastFloorShown(), floor);
        check("resting at floor " + std::to_string(floor + 2));
    }
}

// Screens of a ride on each shape for looking at by eye: the start with the queue and a VIP on
// board, and driving up past the floors. Run with --gtest_also_run_disabled_tests; the PNGs go to
// the test temporary directory as ride-<shape>-<moment>.png.
TEST_P(RideLayoutTest, DISABLED_Gallery) {
    build(12);
    auto* r = dynamic_cast<engine::SdlRenderer*>(engine::Renderer::current());
    ASSERT_NE(r, nullptr);
    r->setScreenSize({320, GetParam().height});
    auto shot = [&](const char* moment) {
        galleryShot(std::string("ride-") + GetParam().name + "-" + moment);
    };
    world->getMyNewComer()->setVipType(VIPTypeBuyAll);
    startRide();
    shot("start");
    hold(ride->getUpButton(), 150, [] {});
    shot("driving");
    frames(120);
    shot("stopped");
    r->setScreenSize({320, 480});
}

INSTANTIATE_TEST_SUITE_P(Shapes, RideLayoutTest, ::testing::ValuesIn(kShapes), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

}  // namespace
