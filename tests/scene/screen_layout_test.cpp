// What the player sees stays readable on the real scene graph: the finish-construction button
// stays on the screen, the icon bar keeps off the lobby's people and, at the rests the keys
// scroll to, off every status bubble and name plate, and the lobby queue's number tags and the
// owner's avatar keep out of each other's way.
#include <SDL.h>

#include <algorithm>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/nodes/Layer.h"
#include "engine/widgets/MenuItemSprite.h"
#include "scene/AvatarSprite.h"
#include "scene/IconBar.h"
#include "scene/LobbyQueueView.h"
#include "scene/PersonNode.h"
#include "tests/scene/TowerSceneFixture.h"
#include "tests/support/NoTouches.h"
#include "tests/support/ScreenBoxes.h"

namespace {

using engine::Node;
using engine::Rect;

// The owner with a look of the generated figure parts.
TarnPerson* dressedOwner() {
    TarnPerson* owner = TarnPerson::create();
    owner->setSex(0);
    owner->getImageParts() = {2, 3, 4, 5, 2, 3};
    return owner;
}

TEST_F(TowerSceneTest, FinishButtonStaysOnTheScreenWhileItGrowsAndSettles) {
    TarnWorld* world = tower(2);
    engine::RefPtr<TarnShop> building = world->buildShop(ShopGenreApartment, 0);  // under construction
    GameLayer* layer = layerOn(world);
    layer->setContentOffset({0, 132}, false);
    frames(1);
    ShopView* floor = layer->viewForShop(*building);
    ASSERT_NE(floor, nullptr);
    tap(floor->convertToWorldSpace({100, 60}));
    ASSERT_NE(floor->getAccelerateButton(), nullptr);
    for (int i = 0; i < 40; ++i) {  // the pop to full size, then the settle
        const Rect r = drawnOnScreen(floor->getAccelerateButton());
        EXPECT_GE(r.getMinX(), 66) << "frame " << i << ": " << str(r);
        EXPECT_LE(r.getMaxX(), 320) << "frame " << i << ": " << str(r);
        frames(1);
    }
}

class IconRows : public TowerSceneTest {
  protected:
    // Every icon of the bar shown, over a tall tower with a bubble on every floor.
    GameLayer* towerWithIcons() {
        TarnWorld* world = tower(12);
        world->setTransport(nullptr);
        world->setPlayerAvatar(dressedOwner());
        for (const auto& shop : world->getShops()) {
            if (!shop->isApartment()) shop->productAt(0)->setStatus(ProductStatusReady);
        }
        GameLayer* layer = layerOn(world);
        frames(61);
        for (Node* icon : {layer->getMoreGamesIcon(), layer->getFindPeopleIcon()})
            layer->showIconButtonInIconBar(icon);
        frames(20);
        return layer;
    }
    std::vector<Rect> iconBoxes(GameLayer* layer) const {
        std::vector<Rect> out;
        // The icon's picture (its count label's box reaches past the round picture).
        for (Node* icon : layer->getIconBar()) {
            auto* item = dynamic_cast<engine::MenuItemSprite*>(icon->getChildren().at(0));
            out.push_back(onScreen(item ? item->getNormalImage() : icon));
        }
        return out;
    }
    void press(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        keyboard.handle(e);
        e.type = SDL_KEYUP;
        keyboard.handle(e);
        frames(30);
    }
    NoTouches touches;
    engine::SdlInput keyboard{touches};
};

TEST_F(IconRows, AtTheLobbyTheIconsStayAboveThePeople) {
    GameLayer* layer = towerWithIcons();
    ASSERT_GE(layer->getIconBar().size(), 3u);
    PersonNode* owner = PersonNode::of(layer->getWorld()->getPlayerAvatar());
    ASSERT_NE(owner, nullptr);
    // Wherever the owner strolls, the icons are above the heads in the lobby.
    const float heads = drawnOnScreen(owner->getFigure()).getMaxY();
    for (const Rect& icon : iconBoxes(layer)) EXPECT_GT(icon.getMinY(), heads) << str(icon);
    // Scrolled away from the lobby, the row goes back down to its place over the bottom band.
    layer->setContentOffset({0, 3 * 132}, false);
    for (Node* icon : layer->getIconBar()) EXPECT_FLOAT_EQ(icon->getPositionY(), 18 + 40);
}

TEST_F(IconRows, AtTheRestsOfTheKeysAndTheToDoIconNoBubbleOrNamePlateIsUnderAnIcon) {
    GameLayer* layer = towerWithIcons();
    for (SDL_Keycode key :
         {SDLK_PAGEUP, SDLK_PAGEUP, SDLK_PAGEUP, SDLK_END, SDLK_PAGEDOWN, SDLK_HOME, SDLK_UNKNOWN}) {
        if (key == SDLK_UNKNOWN) {  // the to-do icon scrolls to the first floor with a bubble
            layer->setContentOffset({0, 0}, false);
            layer->gotoNextTodoShop(nullptr);
            frames(30);
            EXPECT_GT(layer->getContentOffset().y, 0);
        } else {
            press(key);
        }
        for (const auto& shop : layer->getWorld()->getShops()) {
            ShopView* v = layer->viewForShop(*shop);
            if (!v || !v->isVisible()) continue;
            for (Node* part :
                 {static_cast<Node*>(v->getIndicatorBk()), static_cast<Node*>(v->getTitleLabel())}) {
                if (!part || !part->isVisible()) continue;
                const Rect r = onScreen(part);
                for (const Rect& icon : iconBoxes(layer))
                    EXPECT_FALSE(overlap(icon, r)) << (key == SDLK_UNKNOWN ? "to-do" : SDL_GetKeyName(key))
                                                   << ": floor " << shop->getDoorNumber() << " " << str(r);
            }
        }
    }
}

TEST_F(TowerSceneTest, QueueTagsKeepAGapAndTheOwnerStrollsBehindTheQueue) {
    TarnWorld* world = tower(2);
    world->setTransport(nullptr);  // nobody boards: the queue fills up
    world->setPlayerAvatar(dressedOwner());
    GameLayer* layer = layerOn(world);
    seconds(90);
    const auto& queue = world->getComersQueue();
    ASSERT_EQ(queue.size(), 4u);
    std::vector<Rect> tags;
    for (const auto& person : queue) {
        auto* bar = dynamic_cast<Node*>(person->getMoveInStatusBar());
        ASSERT_NE(bar, nullptr);
        tags.push_back(drawnOnScreen(bar));
    }
    for (size_t i = 0; i + 1 < tags.size(); ++i)
        EXPECT_FALSE(overlap(tags[i], tags[i + 1])) << str(tags[i]) << " and " << str(tags[i + 1]);

    PersonNode* owner = PersonNode::of(world->getPlayerAvatar());
    ASSERT_NE(owner, nullptr);
    for (const auto& person : queue) {
        PersonNode* node = PersonNode::of(person.get());
        EXPECT_EQ(node->getParent(), owner->getParent());
        EXPECT_LT(owner->getLocalZOrder(), node->getLocalZOrder()) << "drawn behind";
        EXPECT_FLOAT_EQ(owner->getPositionY(), node->getPositionY() + LobbyQueueView::kAvatarSetBack)
            << "further back";
    }
    (void)layer;
}

}  // namespace
