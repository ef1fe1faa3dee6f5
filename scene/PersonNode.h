#pragma once

#include <cstdint>

#include "engine/nodes/Sprite.h"

class AvatarSprite;
class TarnPerson;

// A person's place in the scene: an image-less node carrying the person's figure and the labels
// over its head. Walks move this node, so the labels move along; floors and the lobby hold it.
// The person keeps it alive as its avatar; the scene finds it through the presenter's
// FigureRegistry.
//
// The figure itself (eight pictures and their animations) is made when the node first enters the
// scene or when something asks for it, and then kept: most persons of a tall tower live on floors
// far from the screen and need none. A figure made late reads the person's look at that moment
// and starts as a new one would, facing its first way, at the node's opacity.
class PersonNode : public engine::Sprite {
  public:
    // A node for a walking (not still) figure, mirrored once.
    static PersonNode* create(TarnPerson* person);
    ~PersonNode() override;

    // The node / figure drawing a person, or null when it has none.
    static PersonNode* of(const TarnPerson* person);
    static AvatarSprite* figureOf(const TarnPerson* person);  // made now if need be
    static AvatarSprite* builtFigureOf(const TarnPerson* person);

    // The figure, made now if it has not been yet.
    AvatarSprite* getFigure();
    // The figure if it has been made, else null.
    AvatarSprite* builtFigure() const { return figure_; }
    TarnPerson* getPerson() const { return person_; }
    // The person is going away: nothing may reach it through this node any more.
    void forgetPerson();

    // A stroll asked for while the node stood on no floor: it starts once the node is on one.
    void setStrollPending(bool pending) { strollPending_ = pending; }
    bool isStrollPending() const { return strollPending_; }

    // Own opacity, handed to every child, so figure and labels fade together.
    void setOpacity(uint8_t opacity) override;
    // Makes the figure first: whatever enters the scene is drawn.
    void onEnter() override;

    // End of a notification's animation: tells the person.
    void notificationDone(engine::Ref* container);

  private:
    explicit PersonNode(TarnPerson* person);
    TarnPerson* person_;
    const TarnPerson* drawn_;         // the registry's key, kept after the person is forgotten
    AvatarSprite* figure_ = nullptr;  // child once made
    bool strollPending_ = false;
};
