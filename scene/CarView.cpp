/*
 * Draws the car as one node holding a body picture, a floor tag and, while someone rides, the
 * passenger's figure. setUpWithCar builds the node and the hidden tag; the presenter calls then
 * change them, and those that need a node or tag do nothing until it exists.
 */
#include "scene/CarView.h"

#include <cstdio>

#include "engine/nodes/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "model/TarnPerson.h"
#include "model/TarnUtility.h"
#include "scene/GameLayer.h"
#include "scene/PersonNode.h"

CarView::CarView(GameLayer* gameLayer, const TowerMetrics& metrics) : gameLayer_(gameLayer), m_(metrics) {}

CarView::~CarView() = default;

engine::Node* CarView::setUpWithCar(TarnTransport& car) {
    const float s = m_.s;
    node_ = engine::Node::create();
    car.setLayoutScale(s);
    tag_ = engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter("elevator_tag.png"));
    tag_->setPosition(0, 80 * s);
    tag_->setVisible(false);
    node_->addChild(tag_, 4);
    tagLabel_ = engine::LabelTTF::create("88", "faktos.ttf", 20);
    tagLabel_->setColor({100, 100, 100});
    tagLabel_->setPosition(0, 82 * s);
    tagLabel_->setVisible(false);
    node_->addChild(tagLabel_, 4);
    // Comes after the node and the tag exist, because showPicture and tagChanged return early
    // without them.
    car.setUpSceneObjects();
    node_->setAnchorPoint({0.5f, 0});
    node_->setPosition(27 * s + m_.origX, m_.baseHeight);
    node_->setScale(1);
    return node_.get();
}

void CarView::showPicture(TarnTransport& car) {
    if (!node_) return;
    // The old body goes first, so repeated calls leave one picture; depth 0 keeps it behind the
    // passenger at 1 and the tag at 4.
    if (body_) body_->removeFromParent();
    char name[32];
    std::snprintf(name, sizeof name, "elevator_%d.png", car.getDisplayGrade());
    body_ = engine::Sprite::createWithSpriteFrameName(TarnUtility::nameAdapter(name));
    body_->setAnchorPoint({0.5f, 0});
    body_->setPosition(car.bodyPosition());
    node_->addChild(body_, 0);
}

void CarView::tagChanged(TarnTransport& car) {
    if (!tag_) return;
    tagLabel_->setString(car.getTagText());
    tag_->setVisible(car.isTagVisible());
    tagLabel_->setVisible(car.isTagVisible());
}

void CarView::placePassenger(TarnTransport& car, TarnPerson& passenger, bool boarding) {
    PersonNode* figure = PersonNode::of(&passenger);
    if (!figure || !node_) return;
    figure->setPosition(car.getSeat());
    if (boarding && figure->getParent() != node_.get()) {
        // Holds the figure while it has no parent, since leaving the old one could drop its last
        // reference. Passing false spares it the cleanup meant for figures removed for good.
        engine::RefPtr<engine::Node> keep(figure);
        if (figure->getParent()) figure->removeFromParentAndCleanup(false);
        node_->addChild(figure, 1);
    }
}

void CarView::showTaxiNotification(TarnTransport&) {
    if (gameLayer_) gameLayer_->showTaxiNotification();
}
