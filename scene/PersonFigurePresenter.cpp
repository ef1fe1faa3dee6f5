/*
 * Carries out what the model asks for a person on that person's PersonNode: its look, stroll,
 * facing and opacity, and the bars over its head. createFigure registers the node in figures_; the
 * other methods look it up again by person, and without a node they change nothing on screen and
 * the two show methods return null. Bars are children of the node, so they move and mirror with
 * it, and removeStatusBar takes one off again. A notification ends in
 * PersonNode::notificationDone, which passes the news on unless the person has been forgotten.
 */
#include "scene/PersonFigurePresenter.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/nodes/LabelTTF.h"
#include "model/TarnProduct.h"
#include "model/TarnShop.h"
#include "model/TarnWorld.h"
#include "model/TarnUtility.h"
#include "scene/AvatarSprite.h"
#include "scene/PersonNode.h"
#include "uikit/TarnSpriteHolder.h"

namespace {

engine::Sprite* picture(const std::string& name) {
    return engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter(name));
}

// A layout scale of zero or less counts as 1, so the offsets multiplied by it do not collapse onto
// one point.
float scaleOf(const TarnPerson& person) {
    return person.getLayoutScale() > 0 ? person.getLayoutScale() : 1.0f;
}

}  // namespace

PersonFigurePresenter& PersonFigurePresenter::instance() {
    static PersonFigurePresenter* presenter = new PersonFigurePresenter();  // lives until exit
    return *presenter;
}

engine::RefPtr<engine::Ref> PersonFigurePresenter::createFigure(TarnPerson& person) {
    // Looked up before the new node is registered under the same person. The old node may live on
    // with running animations, and once it has forgotten the person their end is no longer
    // reported.
    if (PersonNode* old = PersonNode::of(&person)) old->forgetPerson();
    PersonNode* node = PersonNode::create(&person);
    figures_.add(person, node);
    return engine::RefPtr<engine::Ref>(node);
}

void PersonFigurePresenter::refreshFigure(TarnPerson& person) {
    // A figure not made yet reads the new look when it is.
    if (AvatarSprite* figure = PersonNode::builtFigureOf(&person)) figure->refreshAvatar();
}

void PersonFigurePresenter::startRandomWalk(TarnPerson& person) {
    PersonNode* node = PersonNode::of(&person);
    if (!node) return;
    // A figure off the tower (its floor far from the screen) strolls once it is on a floor:
    // until then the stroll would only be paused.
    if (!node->getParent()) {
        // ResidentFigures::showOnFloor reads this flag when it puts the node on a floor. Returning
        // here also avoids building the figure for a person nobody sees.
        node->setStrollPending(true);
        return;
    }
    node->setStrollPending(false);
    node->getFigure()->startRandomWalking();
}

void PersonFigurePresenter::setFacingMirrored(TarnPerson& person) {
    // Taking the absolute value first makes repeated calls harmless: 1 becomes -1, and -1 stays
    // -1. The size of the scale is kept.
    if (PersonNode* node = PersonNode::of(&person)) node->setScaleX(-std::fabs(node->getScaleX()));
}

void PersonFigurePresenter::setFacingNormal(TarnPerson& person) {
    if (PersonNode* node = PersonNode::of(&person)) node->setScaleX(std::fabs(node->getScaleX()));
}

engine::RefPtr<engine::Ref> PersonFigurePresenter::showLobbyLabel(TarnPerson& person,
                                                                  const LobbyLabel& label) {
    PersonNode* node = PersonNode::of(&person);
    if (!node) return nullptr;
    const float s = scaleOf(person);
    engine::Node* bar = engine::Node::create();
    bar->setScaleX(-1);  // the lobby mirrors the person; the label reads the right way
    if (label.coinIcon) {
        engine::Sprite* coin = picture("hud_coin.png");
        coin->setScale(0.5f);
        coin->setPosition(8 * s, 0);
        bar->addChild(coin);
    } else {
        engine::Sprite* tag = picture("elevator_tag.png");
        tag->setPosition(6 * s, 0);
        // Narrow enough that the tags of neighbours in the queue (a walk step apart) keep a gap.
        tag->setScale(0.68f);
        // Must follow setScale, which sets both axes: the tag ends up 0.52 wide and 0.68 high.
        tag->setScaleX(0.52f);
        tag->setOpacity(220);
        bar->addChild(tag);
        // The font grows by 10 for each unit of scale: 15 at scale 1, 25 at scale 2.
        engine::LabelTTF* text = engine::LabelTTF::create(label.text, "faktos.ttf", (s - 1) * 10 + 15);
        text->setColor({100, 100, 100});
        text->setPosition(6 * s, s);
        bar->addChild(text);
    }
    bar->setPosition(4 * s, 32 * s);
    node->addChild(bar);
    return engine::RefPtr<engine::Ref>(bar);
}

engine::RefPtr<engine::Ref> PersonFigurePresenter::showNotification(TarnPerson& person,
                                                                    const Notification& n) {
    PersonNode* node = PersonNode::of(&person);
    if (!node) return nullptr;
    const float s = scaleOf(person);
    TarnSpriteHolder* bar = TarnSpriteHolder::create();
    if (n.coinIcon) {
        engine::Sprite* coin = picture("hud_coin.png");
        coin->setScale(0.5f);
        bar->addChild(coin);
    }
    if (n.buyerSlot >= 0 && n.buyerSlot < TarnShop::kProductSlots) {
        TarnWorld* world = person.getWorld();
        // Without a world or a matching shop the notification goes on without the bubble.
        TarnShop* shop = world ? world->shopFromID(n.buyerShopID) : nullptr;
        if (shop) {
            engine::Sprite* bubble = picture("thinkbubble.png");
            bubble->setScale(0.75f);
            bar->addChild(bubble);
            const auto& products = shop->getProducts();
            // The slot is known not to be negative here, so the cast cannot wrap. The list may
            // still be shorter than kProductSlots or hold a null entry; then the bubble stays
            // empty.
            if (static_cast<size_t>(n.buyerSlot) < products.size() && products[n.buyerSlot]) {
                engine::Sprite* item = picture(products[n.buyerSlot]->getImageFile());
                item->setScale(0.4f);
                item->setPosition(0, 3 * s);
                bar->addChild(item);
            }
        }
    }
    // Text with any other code is not drawn. Code 1 sets it further right, at 20 * s instead of 8
    // * s.
    if (!n.text.empty() && n.code >= 1 && n.code <= 3) {
        engine::LabelTTF* text =
            engine::LabelTTF::create(n.text, "UbuntuTitling-Bold.ttf", (s - 1) * 10 + 14);
        text->setPosition(n.code == 1 ? 20 * s : 8 * s, 0);
        // The label already has its position when the maker is called, and the outline is added
        // before the label so that it lies underneath.
        if (outline_)
            if (engine::Node* outline = outline_(text)) bar->addChild(outline);
        bar->addChild(text);
    }

    // Codes from 20 up stay in place for 0.5 + 18 + 0.5 = 19 s. The others take 0.5 + 4 + 2 = 6.5
    // s and rise by 15 * s during the last two.
    const bool buyer = n.code >= 20;
    bar->setPosition(buyer ? engine::Vec2{8 * s, 30 * s} : engine::Vec2{-11 * s, 28 * s});
    bar->setOpacity(0);
    node->addChild(bar);
    // The call-back goes to the node, not to the person, so a person forgotten meanwhile is not
    // reached. The sequence itself does not remove the bar, which stays on as a transparent child
    // until it is taken off.
    auto* done = engine::CallFunc::create(node, &PersonNode::notificationDone, bar);
    engine::Action* show =
        buyer ? static_cast<engine::Action*>(
                    engine::Sequence::create({engine::FadeIn::create(0.5f), engine::DelayTime::create(18),
                                              engine::FadeOut::create(0.5f), done}))
              : engine::Sequence::create({engine::FadeIn::create(0.5f), engine::DelayTime::create(4),
                                          engine::Spawn::create({engine::MoveBy::create(2, {0, 15 * s}),
                                                                 engine::FadeOut::create(2)}),
                                          done});
    bar->runAction(show);
    return engine::RefPtr<engine::Ref>(bar);
}

void PersonFigurePresenter::removeStatusBar(TarnPerson&, engine::Ref* bar) {
    // A null bar, or one that is not a node, fails the cast and is ignored.
    if (auto* node = dynamic_cast<engine::Node*>(bar)) {
        node->setVisible(false);
        node->removeFromParent();
    }
}

void PersonFigurePresenter::setOpacity(TarnPerson& person, uint8_t opacity) {
    // PersonNode hands the value to its children too, so it also overwrites the opacity of a bar
    // in mid-fade.
    if (PersonNode* node = PersonNode::of(&person)) node->setOpacity(opacity);
}

void PersonFigurePresenter::forgetPerson(TarnPerson& person) {
    // The node has to be told first: once the person is out of the registry, it can no longer be
    // found this way.
    if (PersonNode* node = PersonNode::of(&person)) node->forgetPerson();
    figures_.remove(person);
}
