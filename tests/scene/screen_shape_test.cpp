// The tower on screens of every portrait shape from 2:3 to 9:21: the view takes the whole height,
// the HUD keeps to the top and bottom edges inside the safe area, taps on the HUD, a floor near
// the top and the ride's buttons land, culling shows every floor the screen shows, and a screen
// that changes its shape while the game runs takes everything with it.
#include <algorithm>

#include "engine/nodes/LabelTTF.h"
#include "engine/widgets/Menu.h"
#include "model/TarnProduct.h"
#include "scene/HomeScrollView.h"
#include "scene/HudLayer.h"
#include "scene/WorldLayer.h"
#include "tests/scene/TowerSceneFixture.h"

namespace {

struct Shape {
    const char* name;
    float height;             // of the screen in points (the width is always 320)
    engine::EdgeInsets safe;  // a phone's notch and home bar
    int topFloor;             // the highest floor tapped clear of the HUD at the lobby
};

const Shape kShapes[] = {
    {"2:3", 480, {}, 1},
    {"9:16", 568, {20, 0, 0, 0}, 2},
    {"9:19.5", 693, {39, 0, 28, 0}, 2},
    {"9:21", 746, {39, 0, 28, 0}, 3},
};

class ScreenShapeTest : public TowerSceneTest, public ::testing::WithParamInterface<Shape> {
  protected:
    // A tower of restaurants, each with a dish ready to put on sale, on a screen of this shape.
    GameLayer* build(const Shape& shape, int floors = 8) {
        auto* director = engine::Director::getInstance();
        director->setWinSize({320, shape.height});
        director->setSafeAreaInsets(shape.safe);
        world = TarnWorld::create();
        world->setTransport(TarnTransport::create(1, 1));
        world->setTotalCoins(1000);
        for (int i = 0; i < floors; ++i) {
            engine::RefPtr<TarnShop> s = world->buildShop(ShopGenreRestaurant, 0);
            s->constructFinished();
            s->productAt(0)->setStatus(ProductStatusReady);
        }
        layer = layerOn(world);
        seconds(1);  // the tick derives the statuses taps act on
        return layer;
    }
    static engine::Vec2 centreOf(engine::Node* menu) {
        return menu->getChildren().front()->convertToWorldSpaceAR({0, 0});
    }
    static engine::Rect boxOf(engine::Node* n) {
        const engine::Rect b = n->getBoundingBox();
        const engine::Vec2 lo = n->getParent()->convertToWorldSpace(b.origin);
        return {lo, b.size};
    }

    TarnWorld* world = nullptr;
    GameLayer* layer = nullptr;
};

TEST_P(ScreenShapeTest, TheTowerTakesTheWholeHeightAndTheHudKeepsToTheSafeEdges) {
    const Shape& shape = GetParam();
    build(shape);
    // The tower stands on the home bar's edge and the ground runs on under the bar.
    const float shown = shape.height - shape.safe.bottom;
    EXPECT_FLOAT_EQ(layer->visibleHeight(), shown);
    EXPECT_EQ(layer->getScrollView()->getViewSize(), (engine::Size{320, shown}));
    const float ground = layer->getWorldLayer()->convertToWorldSpace({0, 40}).y;
    EXPECT_FLOAT_EQ(ground, 40 + shape.safe.bottom) << shape.name;

    HudLayer* hud = layer->getHud();
    const float top = shape.height - shape.safe.top;
    for (engine::LabelTTF* label : {hud->getFloorsLabel(), hud->getResidentsLabel()}) {
        const engine::Rect b = boxOf(label);
        EXPECT_LE(b.getMaxY(), top) << shape.name << ": under the notch";
        EXPECT_GE(b.getMinY(), top - 40) << shape.name << ": against the top edge";
    }
    for (engine::LabelTTF* n : {hud->getCoinsLabel(), hud->getBucksLabel()}) {
        const engine::Rect b = boxOf(n);
        EXPECT_GE(b.getMinY(), shape.safe.bottom) << shape.name << ": over the home bar";
        EXPECT_LE(b.getMinY(), shape.safe.bottom + 40) << shape.name << ": against the bottom edge";
    }
    const engine::Vec2 settings = centreOf(hud->getSettingsButton());
    EXPECT_GE(settings.y - 16, shape.safe.bottom) << shape.name;
    EXPECT_NEAR(layer->iconPosition().y, ground + std::max(18.0f, IconBar::kOverLobby), 0.01) << shape.name;
    // The coins and bucks sit on the ground as on the designed screen (their tops 3 points over
    // it), so they cover none of the lobby and the people waiting there.
    EXPECT_LE(hud->bottomRowTop(), ground + 3) << shape.name << ": the HUD hides the lobby";
}

TEST_P(ScreenShapeTest, ATapOnTheHighestFloorInViewLands) {
    const Shape& shape = GetParam();
    build(shape);
    // The highest floor whose room's middle is on the screen and clear of the top row of the HUD.
    const float clear = shape.height - shape.safe.top - 50;
    int index = -1;
    for (int i = 0; i < 8; ++i) {
        ShopView* v = layer->viewAtIndex(i);  // floors far above the screen have none
        if (v && v->convertToWorldSpace({127, 60}).y < clear) index = i;
    }
    EXPECT_EQ(index, shape.topFloor) << shape.name << ": a taller screen shows more floors";
    ASSERT_GE(index, 0);
    TarnShop* shop = world->getShops()[index].get();

    tap(layer->viewAtIndex(index)->convertToWorldSpace({127, 60}));

    EXPECT_EQ(shop->getStatus(), ShopStatusSellingStarted) << shape.name << " floor " << index;
}

TEST_P(ScreenShapeTest, TheRideButtonsSitOverTheHomeBarAndTakeTheirPresses) {
    const Shape& shape = GetParam();
    build(shape, 3);
    engine::RefPtr<TarnPerson> p(TarnPerson::create());
    p->setTargetDoorNumber(1);
    world->setMyNewComer(p.get());
    TarnTransport* car = world->getTransport();
    car->setStatus(TPStatusStopped);
    car->updateWithNewComer(p.get());
    layer->ride().startTaxi(nullptr);

    for (engine::Node* button : {layer->getUpButton(), layer->getDownButton()}) {
        const engine::Rect b = boxOf(button->getChildren().front());
        EXPECT_GE(b.getMinY(), shape.safe.bottom) << shape.name;
    }
    auto* d = engine::Director::getInstance()->getTouchDispatcher();
    const engine::Vec2 up = centreOf(layer->getUpButton());
    d->touchesBegan({{1, up}});
    EXPECT_EQ(car->getStatus(), TPStatusRunningUp) << shape.name << ": the press drives up";
    d->touchesEnded({{1, up}});
    EXPECT_EQ(car->getStatus(), TPStatusStopped) << shape.name << ": the release brakes";
}

TEST_P(ScreenShapeTest, EveryFloorTheScreenShowsIsDrawn) {
    const Shape& shape = GetParam();
    build(shape, 14);
    const float top = std::max(0.0f, layer->getWorldContentHeight() + 40 - shape.height);
    for (float offset = 0; offset <= top; offset += 33) {
        layer->setContentOffset({0, offset}, false);
        for (int i = 0; i < 14; ++i) {
            // Down to the screen's edge, under a home bar too.
            const float bottom = layer->getWorldLayer()->convertToWorldSpace({0, 132.0f * (i + 1) + 40}).y;
            const bool onScreen = bottom < shape.height && bottom + 132 > 0;
            if (onScreen) {
                ASSERT_NE(layer->viewAtIndex(i), nullptr) << shape.name << ": floor " << i;
                EXPECT_TRUE(layer->viewAtIndex(i)->isVisible())
                    << shape.name << ": floor " << i << " at offset " << offset;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest, ::testing::ValuesIn(kShapes), [](const auto& info) {
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), ':', 'x');
    std::replace(n.begin(), n.end(), '.', '_');
    return n;
});

TEST_F(TowerSceneTest, AScreenThatChangesShapeTakesTheHudTheControlsAndTheViewAlong) {
    TarnWorld* world = tower(6);
    GameLayer* layer = layerOn(world);
    layer->setContentOffset({0, 132}, false);
    HudLayer* hud = layer->getHud();
    const float floorsY = hud->getFloorsLabel()->getPositionY();
    const float coinsY = hud->getCoinsLabel()->getPositionY();
    // The floor-moving controls keep to the bottom edge (the ride's stand above the lobby).
    const float closeY = layer->getCloseButton()->getPositionY();

    auto* director = engine::Director::getInstance();
    director->setWinSize({320, 693});
    director->setSafeAreaInsets({39, 0, 28, 0});
    layer->screenChanged();

    EXPECT_FLOAT_EQ(layer->visibleHeight(), 693 - 28);
    EXPECT_EQ(layer->getScrollView()->getViewSize(), (engine::Size{320, 693 - 28}));
    EXPECT_FLOAT_EQ(layer->getScrollView()->getPositionY(), 28) << "the tower stands on the home bar";
    const float iconY = layer->iconPosition().y;
    EXPECT_FLOAT_EQ(hud->getFloorsLabel()->getPositionY(), floorsY + 693 - 480 - 39) << "keeps to the top";
    EXPECT_FLOAT_EQ(hud->getCoinsLabel()->getPositionY(), coinsY + 28) << "keeps over the home bar";
    EXPECT_FLOAT_EQ(layer->getCloseButton()->getPositionY(), closeY + 28);
    EXPECT_FLOAT_EQ(layer->getContentOffset().y, 132) << "the bottom of the screen shows what it showed";

    // Back to the designed screen: as built.
    director->setWinSize({320, 480});
    director->setSafeAreaInsets({});
    layer->screenChanged();
    EXPECT_FLOAT_EQ(hud->getFloorsLabel()->getPositionY(), floorsY);
    EXPECT_FLOAT_EQ(hud->getCoinsLabel()->getPositionY(), coinsY);
    EXPECT_FLOAT_EQ(layer->getCloseButton()->getPositionY(), closeY);
    EXPECT_FLOAT_EQ(layer->getScrollView()->getPositionY(), 0);
    EXPECT_FLOAT_EQ(layer->iconPosition().y, iconY - 28) << "the icons follow the ground down";
}

}  // namespace
