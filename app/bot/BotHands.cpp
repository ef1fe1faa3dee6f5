/*
 * Turns what the bot wants to press into touches and key events for the engine's dispatchers.
 * Presses find their button in the current scene, then tap its centre, and report false when there
 * is none, so a step can return that result and be tried again next frame. Each new touch takes
 * the next number from ctx_.touchId. Dragging the tower needs many frames, so it is planned as a
 * step instead of done at once.
 */
#include "app/bot/BotHands.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/bot/BotContext.h"
#include "app/bot/BotPlan.h"
#include "engine/base/Director.h"
#include "engine/input/KeyDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "scene/GameLayer.h"
#include "scene/WorldLayer.h"

void BotHands::tap(engine::Vec2 screen) {
    auto* touches = engine::Director::getInstance()->getTouchDispatcher();
    const int id = ++ctx_.touchId;
    touches->touchesBegan({{id, screen}});
    touches->touchesEnded({{id, screen}});
}

bool BotHands::press(const SceneButtons::Button* b) {
    if (!b) return false;
    tap(b->centre);
    return true;
}

bool BotHands::pressMenu(engine::Node* menu) {
    // Kept in a local because find() returns a pointer that is used after the call.
    const std::vector<SceneButtons::Button> all = buttons();
    return press(SceneButtons::find(all, menu));
}

bool BotHands::pressWhere(const std::function<bool(const SceneButtons::Button&)>& which) {
    for (const SceneButtons::Button& b : buttons())
        if (which(b)) return press(&b);
    return false;
}

void BotHands::touchDown(engine::Vec2 screen) {
    engine::Director::getInstance()->getTouchDispatcher()->touchesBegan({{++ctx_.touchId, screen}});
}

void BotHands::touchUp(engine::Vec2 screen) {
    // Lifts the newest id, so no tap or drag may come between touchDown() and this call.
    engine::Director::getInstance()->getTouchDispatcher()->touchesEnded({{ctx_.touchId, screen}});
}

void BotHands::keyDown(engine::Key key) {
    engine::KeyDispatcher::instance().deliverPress(key);
}

void BotHands::keyUp(engine::Key key) {
    engine::KeyDispatcher::instance().deliverRelease(key);
}

// A slow drag, held still before lifting so it does not glide.
void BotHands::planScrollTo(engine::Vec2 towerPoint) {
    // The drag's state is shared between the frames that run the step.
    auto moves = std::make_shared<int>(0);
    auto finger = std::make_shared<engine::Vec2>();
    auto id = std::make_shared<int>(0);
    auto tries = std::make_shared<int>(0);
    auto lastY = std::make_shared<float>(0);
    plan_.then("scroll the tower", 20, [this, towerPoint, moves, finger, id, tries, lastY] {
        auto* touches = engine::Director::getInstance()->getTouchDispatcher();
        const engine::Vec2 p = toScreen(towerPoint);
        if (*moves == 0) {
            // Measured only between drags. It stops in the band, after 12 drags, or when the last
            // drag moved the point by less than 1, as at the end of the tower.
            if ((p.y >= 120 && p.y <= 360) || *tries >= 12 || (*tries > 0 && std::fabs(p.y - *lastY) < 1))
                return true;
            ++*tries;
            *lastY = p.y;
            *id = ++ctx_.touchId;
            *finger = {160, p.y < 120 ? 130.0f : 350.0f};
            touches->touchesBegan({{*id, *finger}});
        }
        ++*moves;
        if (*moves <= 12) {
            // With p.y at 60 the step is 180 / 12 = 15 points up; at 600 the distance is cut to
            // -200, about 16.7 down.
            const float step = std::clamp(240 - p.y, -200.0f, 200.0f) / 12;
            finger->y += *moves == 1 ? std::copysign(12.0f, step) : step;
            touches->touchesMoved({{*id, *finger}});
        } else if (*moves > 17) {
            // Moves 13 to 17 hold still and the 18th lifts; the next frame measures afresh.
            touches->touchesEnded({{*id, *finger}});
            *moves = 0;
        }
        return false;
    });
    plan_.wait(0.3);
}

engine::Vec2 BotHands::floorPoint(int32_t index) const {
    const TowerMetrics& m = ctx_.layer->metrics();
    return {m.roomX() + m.shopWidth / 2, m.floorY(index) + m.shopHeight / 2};
}

engine::Vec2 BotHands::toScreen(engine::Vec2 towerPoint) const {
    WorldLayer* tower = ctx_.layer->getWorldLayer();
    return tower ? tower->convertToWorldSpace(towerPoint) : towerPoint;
}

std::vector<SceneButtons::Button> BotHands::buttons() const {
    engine::Node* modal = SceneButtons::topModal(ctx_.root());
    return SceneButtons::under(modal ? modal : ctx_.root());
}
