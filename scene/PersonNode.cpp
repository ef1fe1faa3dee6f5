#include "scene/PersonNode.h"

#include "model/TarnPerson.h"
#include "scene/AvatarSprite.h"
#include "scene/FigureRegistry.h"
#include "scene/PersonFigurePresenter.h"

PersonNode::PersonNode(TarnPerson* person) : person_(person), drawn_(person) {
    setCascadeOpacityEnabled(false);  // children get the value handed to them, once
}

PersonNode* PersonNode::create(TarnPerson* person) {
    auto* node = new PersonNode(person);
    node->autorelease();
    node->figure_ = AvatarSprite::create(person, false);
    node->figure_->reverseFaceDirection();
    node->addChild(node->figure_);
    return node;
}

PersonNode::~PersonNode() {
    PersonFigurePresenter::instance().figures().removeNode(drawn_, this);
    // Labels and limbs may still be animating; their call-backs name this node.
    for (engine::Node* child : getChildren()) child->cleanup();
}

PersonNode* PersonNode::of(const TarnPerson* person) {
    return PersonFigurePresenter::instance().figures().nodeOf(person);
}

AvatarSprite* PersonNode::figureOf(const TarnPerson* person) {
    return PersonFigurePresenter::instance().figures().figureOf(person);
}

void PersonNode::forgetPerson() {
    person_ = nullptr;
    if (figure_) figure_->forgetPerson();
}

void PersonNode::setOpacity(uint8_t opacity) {
    engine::Sprite::setOpacity(opacity);
    for (engine::Node* child : getChildren()) child->setOpacity(opacity);
}

void PersonNode::notificationDone(engine::Ref*) {
    if (person_) person_->moveInNotificationDone();
}
