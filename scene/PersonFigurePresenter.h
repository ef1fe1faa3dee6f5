#pragma once

#include <functional>

#include "model/TarnPerson.h"
#include "scene/FigureRegistry.h"

namespace engine {
class LabelTTF;
class Node;
}  // namespace engine

// Draws persons for the model: each person gets a PersonNode with its walking figure, the lobby
// label and the notifications over its head. The tower scene gives it to its world.
class PersonFigurePresenter : public PersonPresenter {
  public:
    static PersonFigurePresenter& instance();

    // Draws the dark outline behind a notification's text; returns the node to put under the
    // label (positioned by the maker), or null. Without a maker the text has no outline.
    using OutlineMaker = std::function<engine::Node*(engine::LabelTTF* label)>;
    void setOutlineMaker(OutlineMaker maker) { outline_ = std::move(maker); }

    // Which node draws which person.
    FigureRegistry& figures() { return figures_; }

    engine::RefPtr<engine::Ref> createFigure(TarnPerson& person) override;
    void refreshFigure(TarnPerson& person) override;
    void startRandomWalk(TarnPerson& person) override;
    void setFacingMirrored(TarnPerson& person) override;
    void setFacingNormal(TarnPerson& person) override;
    engine::RefPtr<engine::Ref> showLobbyLabel(TarnPerson& person, const LobbyLabel& label) override;
    engine::RefPtr<engine::Ref> showNotification(TarnPerson& person, const Notification& n) override;
    void removeStatusBar(TarnPerson& person, engine::Ref* bar) override;
    void setOpacity(TarnPerson& person, uint8_t opacity) override;
    void forgetPerson(TarnPerson& person) override;

  private:
    OutlineMaker outline_;
    FigureRegistry figures_;
};
