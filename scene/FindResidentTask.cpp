/*
 * Runs the resident search game as a state cycle. worldTicked waits in FindTimer, then shows the
 * icon; tapping it picks a random resident and asks the player. YES enters FindSearching, where
 * floorTapped compares each tapped floor with the place the resident is at. A hit pays through
 * endFindResidentTask, and every way out passes through cancelFindResidentTask, which returns to
 * FindIdle so that the next tick starts a new wait. personToFind_ and findState_ are shared by all
 * these steps.
 */
#include "scene/FindResidentTask.h"

#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "engine/text/Translator.h"
#include "model/TarnGenerator.h"
#include "model/TarnPerson.h"
#include "model/TarnShop.h"
#include "model/TarnUtility.h"
#include "model/TarnWorld.h"
#include "scene/AvatarSprite.h"
#include "scene/GameLayer.h"
#include "scene/WorldLayer.h"
#include "scene/HudLayer.h"
#include "scene/IconBar.h"
#include "uikit/TarnAlertView.h"

namespace {

const char* kFont = "UbuntuTitling-Bold.ttf";
constexpr engine::Color3B kInk{70, 56, 40};

engine::Sprite* picture(const std::string& name) {
    return engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter(name));
}

}  // namespace

FindResidentTask::FindResidentTask(GameLayer& layer, const TowerMetrics& metrics)
    : layer_(layer), m_(metrics) {}

FindResidentTask::~FindResidentTask() = default;

// Builds the hidden bar and bubble once; the resident's figure is made anew for each search in
// startFindResidentTask. layoutControls comes last because it needs findBar_ to exist.
void FindResidentTask::buildControls() {
    findPeopleIcon_ = layer_.iconBar().makeIcon(
        "findpeople.png", engine::MenuCallback(this, &FindResidentTask::chooseFindResidentOrNot),
        engine::N_("Find"));

    // Find bar: background, "Find <name>" and its cancel button (the search writes the texts).
    findBar_ = engine::Node::create();
    auto* barBk = engine::Scale9Sprite::create(TarnUtility::nameAdapter("bluedialog.png"));
    barBk->setPreferredSize({320, 68});
    // Half of the 320 by 68 size, so the bar's own origin is at its bottom edge and layoutControls
    // only has to move findBar_ vertically.
    barBk->setPosition(160, 34);
    findBar_->addChild(barBk);
    findLabel_ = engine::LabelTTF::create("", kFont, 16, {180, 20}, engine::TextHAlignment::Left,
                                          engine::TextVAlignment::Center);
    findLabel_->setColor(kInk);  // on the cream of the bar
    findLabel_->setPosition(164, 34);
    findBar_->addChild(findLabel_);
    auto* cancel =
        engine::MenuItemSprite::create(picture("RedX.png"), nullptr, nullptr,
                                       engine::MenuCallback(this, &FindResidentTask::cancelFindResidentTask));
    engine::Menu* cancelMenu = engine::Menu::create({cancel});
    cancelMenu->setPosition(302, 34);
    findBar_->addChild(cancelMenu);
    findBar_->setVisible(false);
    layer_.addChild(findBar_, 2);

    notFoundBubble_ = picture("personnotfoundbk.png");
    // Only a starting place: floorTapped moves the bubble to the tap before fading it in.
    notFoundBubble_->setPosition(240, 230);
    notFoundLabel_ = engine::LabelTTF::create("", kFont, 16, {220, 42}, engine::TextHAlignment::Center,
                                              engine::TextVAlignment::Center);
    notFoundLabel_->setColor(kInk);
    notFoundLabel_->setPosition(125, 24);
    notFoundBubble_->addChild(notFoundLabel_);
    notFoundBubble_->setVisible(false);
    layer_.addChild(notFoundBubble_, 2);
    layoutControls();
}

// Safe to call at any time: the bar may not be built yet, and the figure exists only during a
// search.
void FindResidentTask::layoutControls() {
    // Above the coins and bucks counters, which stay readable during the search.
    const HudLayer* hud = layer_.getHud();
    const float base = hud ? hud->bottomRowTop() : layer_.safeArea().bottom;
    if (findBar_) findBar_->setPositionY(base);
    // 34 is half the bar's height of 68, which puts the figure level with the middle of the bar.
    if (findFigure_) findFigure_->setPositionY(base + 34 * m_.s);
}

// Acts only in FindIdle and FindTimer, so no time is counted while the icon is showing or a search
// is on.
void FindResidentTask::worldTicked(double totalTime) {
    // The icon shows a few minutes after the last search ended.
    if (findState_ == FindIdle) {
        findState_ = FindTimer;
        // The wait is 150 to 269 units of totalTime: an idle task ticked at 1000 shows its icon
        // between 1150 and 1269.
        findIconTime_ =
            static_cast<float>(totalTime) + 150 + static_cast<float>(engine::Random::next() % 120);
    } else if (findState_ == FindTimer && totalTime >= findIconTime_) {
        findState_ = FindIconShown;
        layer_.iconBar().show(findPeopleIcon_);
    }
}

// With no world or with a dialog open only the click sounds, and the icon stays for another try.
void FindResidentTask::chooseFindResidentOrNot(engine::Ref*) {
    TarnWorld* world = layer_.getWorld();
    if (world && layer_.noDialogOpen()) {
        const auto& residents = world->getResidents();
        // The empty case avoids a modulo by zero; n is then 0, the next line's range check fails,
        // and the null person leads to the cancel below.
        const size_t n = residents.empty() ? 0 : engine::Random::next() % residents.size();
        personToFind_ = n < residents.size() ? residents[n].get() : nullptr;
        if (personToFind_) {
            const std::string& name = personToFind_->getName();
            const std::string pronoun = personToFind_->getSex() != 0 ? engine::tr("her") : engine::tr("him");
            const std::string text =
                engine::textf(engine::tr(TarnGenerator::randomFindPersonFormat()), name, pronoun);
            TarnAlertView* alert =
                TarnAlertView::create({25, 80, 427, 136}, text, engine::tr("NO"), engine::tr("YES"));
            if (alert) {
                // Font size grows with the scale: 16 at scale 1, 26 at scale 2.
                alert->modifyFontSize((m_.s - 1) * 10 + 16);
                // NO counts as ending the search: the icon goes away and a new wait begins.
                alert->setCancelBlock(TarnBlock::create(this, &FindResidentTask::cancelFindResidentTask));
                // The block keeps its own reference, so the person stays alive until the question
                // is answered, even if personToFind_ changes meanwhile.
                engine::RefPtr<TarnPerson> person = personToFind_;
                alert->setOkBlock(
                    TarnBlock::create([this, person](engine::Ref*) { startFindResidentTask(person.get()); }));
                alert->showInView(&layer_);
            } else {
                cancelFindResidentTask(nullptr);
            }
        } else {
            cancelFindResidentTask(nullptr);
        }
    }
    layer_.playEffect("menu_click.wav");
}

// Enters the search for the given person; null changes nothing. Both texts are written here
// because they carry the person's name.
void FindResidentTask::startFindResidentTask(TarnPerson* person) {
    if (!person) return;
    personToFind_ = person;
    findState_ = FindSearching;
    const float s = m_.s;
    if (findLabel_) {
        findLabel_->setString(engine::textf(engine::tr("Find %1$s"), person->getName()));
        findLabel_->setVisible(true);
    }
    if (findBar_) findBar_->setVisible(true);
    if (notFoundBubble_) {
        // A fade left over from before would otherwise go on changing the opacity and hide the
        // bubble at its end.
        notFoundBubble_->stopAllActions();
        notFoundBubble_->setOpacity(0);
        notFoundBubble_->setVisible(true);
    }
    if (notFoundLabel_)
        notFoundLabel_->setString(
            engine::textf(engine::tr("%1$s is NOT in this building."), person->getName()));
    // Drops a figure still on the layer before the pointer is overwritten.
    if (findFigure_) findFigure_->removeFromParent();
    findFigure_ = AvatarSprite::create(person, true);
    if (findFigure_) {
        findFigure_->setPositionX(36 * s);
        layer_.addChild(findFigure_, 2);
    }
    // Must follow the creation of the figure, which has only its x so far; its height is set here.
    layoutControls();
    layer_.iconBar().hide(findPeopleIcon_);
}

// The common way out, used by NO, the bar's cancel button, a failed dialog and the paid end. It
// can run when no search is on.
void FindResidentTask::cancelFindResidentTask(engine::Ref*) {
    if (findLabel_) findLabel_->setVisible(false);
    if (findBar_) findBar_->setVisible(false);
    layer_.iconBar().hide(findPeopleIcon_);
    personToFind_ = nullptr;
    findState_ = FindIdle;
    if (findFigure_) {
        findFigure_->removeFromParent();
        // layoutControls tests this pointer, so it must not outlive the removed figure.
        findFigure_ = nullptr;
    }
    if (notFoundBubble_) {
        notFoundBubble_->stopAllActions();
        notFoundBubble_->setOpacity(0);
        notFoundBubble_->setVisible(false);
    }
}

// Ends the search before paying; without a world the search still ends, but no coins are added.
void FindResidentTask::endFindResidentTask(int32_t reward) {
    cancelFindResidentTask(nullptr);
    if (TarnWorld* world = layer_.getWorld()) world->addCoin(reward);
}

// Returns true when the search has used up the tap, also for a wrong floor, and false when no
// search is on.
bool FindResidentTask::floorTapped(engine::Vec2 p, int32_t index) {
    TarnWorld* world = layer_.getWorld();
    if (!isSearching() || !world || !personToFind_) return false;
    // Must come before the floor is looked up by index; a tap outside the floor list is used up
    // without an answer.
    if (index < 0 || index >= static_cast<int32_t>(world->getShops().size())) return true;
    const TarnShop& floor = *world->getShops()[index];
    const TarnPerson& person = *personToFind_;
    // A person counts as being in one place at a time. With home 3 and work 7, floor 7 is the hit
    // while getShowupAtWork is set, and floor 3 otherwise.
    const bool found = (floor.getShopID() == person.getHomeShopID() && !person.getShowupAtWork()) ||
                       (floor.getShopID() == person.getWorkShopID() && person.getShowupAtWork());
    if (found) {
        if (notFoundBubble_) {
            notFoundBubble_->stopAllActions();
            notFoundBubble_->setVisible(false);
        }
        // 50 to 99 coins, drawn once and captured by value below, so the amount paid is the amount
        // announced.
        const int32_t reward = 50 + static_cast<int32_t>(engine::Random::next() % 50);
        const std::string text =
            engine::textf(engine::trn("Thanks for finding %1$s. You are rewarded %2$d COIN!",
                                      "Thanks for finding %1$s. You are rewarded %2$d COINS!", reward),
                          person.getName(), reward);
        if (TarnAlertView* alert =
                TarnAlertView::create({25, 80, 427, 136}, text, std::nullopt, engine::tr("OK"))) {
            alert->modifyFontSize((m_.s - 1) * 10 + 16);
            // The search stays on, with its bar and figure showing, until OK is pressed.
            alert->setOkBlock(
                TarnBlock::create([this, reward](engine::Ref*) { endFindResidentTask(reward); }));
            alert->showInView(&layer_);
        } else {
            // Without a dialog there is no OK to wait for, so the reward is paid at once.
            endFindResidentTask(reward);
        }
        layer_.playEffect("taxi_arrive.wav");
        return true;
    }
    // Not here: the bubble pops up above the tap for a moment.
    if (!notFoundBubble_) return true;
    const float s = m_.s;
    // A second wrong tap cuts the running fade short and starts the bubble again from transparent.
    notFoundBubble_->stopAllActions();
    notFoundBubble_->setOpacity(0);
    notFoundBubble_->setVisible(true);
    // Over the tapped point of the tower, wherever it is scrolled to.
    const engine::Vec2 tapped = layer_.getWorldLayer()->convertToWorldSpace({0, p.y + 50 * s});
    // Only the height follows the tap, 50 scaled units above it; x is fixed. The point goes
    // through world space because the tap is in the scrolling layer's coordinates and the bubble
    // is in this layer's.
    notFoundBubble_->setPosition(190 * s, layer_.convertToNodeSpace(tapped).y);
    // Visible for 1.4 seconds in all: 0.1 in, 1.2 held, 0.1 out, then the callback hides the node.
    notFoundBubble_->runAction(engine::Sequence::create(
        {engine::FadeIn::create(0.1f), engine::DelayTime::create(1.2f), engine::FadeOut::create(0.1f),
         engine::CallFunc::createWithSender(this, &FindResidentTask::NotFoundBarAnimationDone)}));
    return true;
}

void FindResidentTask::NotFoundBarAnimationDone(engine::Ref*) {
    if (notFoundBubble_) notFoundBubble_->setVisible(false);
}
