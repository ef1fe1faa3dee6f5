#pragma once

#include <cstdint>

#include "engine/nodes/Sprite.h"

class AvatarSprite;
class TarnPerson;

// A person's place in the scene: an image-less node carrying the person's figure and the labels
// over its head. Walks move this node, so the labels move along; floors and the lobby hold it.
// The person keeps it alive as its avatar; the scene finds it through the presenter's
// FigureRegistry.
class PersonNode : public engine::Sprite {
  public:
    // A node with a walking (not still) figure, mirrored once.
    static PersonNode* create(TarnPerson* person);
    ~PersonNode() override;

    // The node / figure drawing a person, or null when it has none.
    static PersonNode* of(const TarnPerson* person);
    static AvatarSprite* figureOf(const TarnPerson* person);

    AvatarSprite* getFigure() const { return figure_; }
    TarnPerson* getPerson() const { return person_; }
    // The person is going away: nothing may reach it through this node any more.
    void forgetPerson();

    // A stroll asked for while the node stood on no floor: it starts once the node is on one.
    void setStrollPending(bool pending) { strollPending_ = pending; }
    bool isStrollPending() const { return strollPending_; }

    // Own opacity, handed to every child, so figure and labels fade together.
    void setOpacity(uint8_t opacity) override;

    // End of a notification's animation: tells the person.
    void notificationDone(engine::Ref* container);

  private:
    explicit PersonNode(TarnPerson* person);
    TarnPerson* person_;
    const TarnPerson* drawn_;         // the registry's key, kept after the person is forgotten
    AvatarSprite* figure_ = nullptr;  // child
    bool strollPending_ = false;
};
