// The icon bar: icons line up from the right edge, close ranks when one goes, and a returning icon
// takes the next free place.
#include "tests/scene/TowerSceneFixture.h"

namespace {

TEST_F(TowerSceneTest, IconBarPlacesHidesAndReshowsInTheNextFreeSlot) {
    TarnWorld* world = tower(4);
    world->setTransport(nullptr);  // no car: no new comer boards and calls for the elevator icon
    TarnShop* restaurant = world->getShops()[1].get();
    restaurant->productAt(0)->setStatus(ProductStatusReady);
    ASSERT_NE(StoreBridge::component(), nullptr);
    StoreBridge::component()->setHasMoreGames(true);  // a platform with more games to show
    GameLayer* layer = layerOn(world);
    engine::Node* todo = layer->getTodoIcon();
    engine::Node* more = layer->getMoreGamesIcon();

    frames(61);  // the floor needs a tap: the to-do icon comes first, at the right edge
    ASSERT_TRUE(todo->isVisible());
    EXPECT_FLOAT_EQ(todo->getPositionX(), 320 - 18 - 1);
    EXPECT_FLOAT_EQ(todo->getPositionY(), 40 + IconBar::kOverLobby) << "over the lobby's wall at the start";
    EXPECT_LT(todo->getOpacity(), 255) << "fades in";
    frames(10);
    EXPECT_EQ(todo->getOpacity(), 255);

    seconds(19);  // twenty world ticks after start the more-games icon joins, left of it
    ASSERT_TRUE(more->isVisible());
    EXPECT_FLOAT_EQ(more->getPositionX(), 320 - 36 - 18 - 1);
    EXPECT_EQ(layer->getIconBar(), (std::vector<engine::Node*>{todo, more}));

    tap(layer->viewAtIndex(1)->convertToWorldSpace({127, 60}));  // put the product on sale
    seconds(1);
    frames(12);  // fade out, then the others move up in 0.1 s
    EXPECT_FALSE(todo->isVisible());
    EXPECT_EQ(layer->getIconBar(), (std::vector<engine::Node*>{more}));
    EXPECT_FLOAT_EQ(more->getPositionX(), 320 - 18);

    restaurant->productAt(1)->setStatus(ProductStatusReady);
    seconds(3);  // after the put-on-sale the floor needs a tap again
    ASSERT_TRUE(todo->isVisible());
    EXPECT_FLOAT_EQ(todo->getPositionX(), 320 - 36 - 18 - 1) << "the next free slot";
    EXPECT_EQ(layer->getIconBar(), (std::vector<engine::Node*>{more, todo}));
    EXPECT_EQ(layer->getTodoLabel()->getString(), "1");
}

TEST_F(TowerSceneTest, ShowingAnIconTwiceKeepsOnePlace) {
    GameLayer* layer = layerOn(tower(2));
    engine::Node* find = layer->getFindPeopleIcon();
    layer->showIconButtonInIconBar(find);
    layer->showIconButtonInIconBar(find);
    EXPECT_EQ(layer->getIconBar().size(), 1u);
    layer->hideIconButtonFromIconBar(find);
    layer->hideIconButtonFromIconBar(layer->getMoreGamesIcon());  // not shown: nothing happens
    frames(10);
    EXPECT_TRUE(layer->getIconBar().empty());
    EXPECT_FALSE(find->isVisible());
}

}  // namespace
