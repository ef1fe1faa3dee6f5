/*
 * Adds sample widgets to the scene its base class builds. The base scene is created first, then
 * the buttons and the alert go into its game layer. The two helpers supply the titles and pictures
 * the buttons are made of.
 */
#include "app/KitDemo.h"

#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Scene.h"
#include "engine/widgets/Menu.h"
#include "uikit/BrixButton.h"
#include "uikit/TarnAlertView.h"
#include "uikit/TarnSpriteHolder.h"

namespace {

engine::Node* picture(const char* name) {
    return TarnSpriteHolder::spriteHolderWithFrameOrFile(name);
}

// Makes a new label on each call, so a button that takes two titles gets two separate nodes even
// when the text is the same.
engine::Node* title(const std::string& text, float size) {
    return engine::LabelTTF::create(text, "UbuntuTitling-Bold.ttf", size);
}

}  // namespace

engine::Scene* KitDemo::createScene() {
    engine::Scene* scene = PlaceholderTowerScene::createScene();
    engine::Node* game = gameLayer();

    // Buttons as the dialogs build them: bucks price with icon, plain titles, a one-picture button.
    engine::Menu* buy = BrixButton::buttonWithTitleIconSpriteatPositionTargetSelector(
        title("x5 GET IT", 20), title("x5 GET IT", 20), {90, 25}, picture("hud_cash.png"),
        picture("hud_cash.png"), {20, 25}, picture("button_green_2.png"), picture("button_gray_2.png"), {});
    // Scaling the finished menu shrinks its title, icon and pictures together.
    buy->setScale(0.84f);
    buy->setPosition(82, 60);
    game->addChild(buy, 1);
    engine::Menu* hire = BrixButton::buttonWithTitleSpriteatPositionTargetSelector(
        title("HIRE", 20), title("HIRE", 20), {55, 25}, picture("button_yellow_3.png"),
        picture("button_gray_3.png"), {});
    hire->setScale(0.8f);
    hire->setPosition(218, 60);
    game->addChild(hire, 1);
    game->addChild(BrixButton::buttonWithSpriteatPositionTargetSelector(picture("RedX.png"), {296, 60}, {}),
                   1);

    // The box is optional: if create() gives null, the scene is still returned with its buttons.
    if (TarnAlertView* alert =
            TarnAlertView::create({25, 80, 427, 136}, "Not enough BUCKS. Get more BUCKS?", "NO", "YES"))
        alert->showInView(game);
    return scene;
}
