#include "scene/PersonNode.h"

#include "model/TarnPerson.h"
#include "scene/AvatarSprite.h"
#include "scene/FigureRegistry.h"
#include "scene/PersonFigurePresenter.h"

PersonNode::PersonNode(TarnPerson* person) : person_(person), drawn_(person) {
    setCascadeOpacityEnabled(false);  // children get the value handed to them, once
}

namespace {
// Below the labels over the head whenever it is made; the node itself draws nothing.
constexpr int kFigureZ = -1;
}  // namespace

PersonNode* PersonNode::create(TarnPerson* person) {
    auto* node = new PersonNode(person);
    node->autorelease();
    return node;
}

AvatarSprite* PersonNode::getFigure() {
    if (figure_) return figure_;
    figure_ = AvatarSprite::create(person_, false);
    figure_->reverseFaceDirection();
    if (getOpacity() != 255) figure_->setOpacity(getOpacity());
    addChild(figure_, kFigureZ);
    return figure_;
}

void PersonNode::onEnter() {
    getFigure();
    engine::Sprite::onEnter();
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

AvatarSprite* PersonNode::builtFigureOf(const TarnPerson* person) {
    PersonNode* node = of(person);
    return node ? node->builtFigure() : nullptr;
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
