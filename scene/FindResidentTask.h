#pragma once

#include <cstdint>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "scene/TowerMetrics.h"

namespace engine {
class LabelTTF;
class Menu;
class Node;
class Ref;
class Sprite;
}  // namespace engine

class GameLayer;
class TarnPerson;

// Finding a resident: the icon that offers it a few minutes after the last search, the question,
// the search over floor taps with its reward, and the not-found bubble. Owns the find icon, the
// find bar with its figure, and the bubble (children of the layer).
class FindResidentTask {
  public:
    // Waiting to arm, icon timer running, icon shown, search running.
    enum FindState : int32_t { FindIdle = 0, FindTimer = 1, FindIconShown = 2, FindSearching = 3 };

    FindResidentTask(GameLayer& layer, const TowerMetrics& metrics);
    ~FindResidentTask();
    FindResidentTask(const FindResidentTask&) = delete;
    FindResidentTask& operator=(const FindResidentTask&) = delete;

    // Builds the find icon on the icon bar, the find bar and the not-found bubble on the layer.
    void buildControls();
    // The find bar sits on the bottom edge, over the part of it kept clear (safe area).
    void layoutControls();
    // Once a world tick: arms the icon timer and shows the icon when it runs out.
    void worldTicked(double totalTime);

    // The find icon's action: picks a resident and asks whether to look for them.
    void chooseFindResidentOrNot(engine::Ref* sender);
    void startFindResidentTask(TarnPerson* person);
    void cancelFindResidentTask(engine::Ref* sender);
    // The resident was found and the reward taken: the search ends and pays.
    void endFindResidentTask(int32_t reward);
    void NotFoundBarAnimationDone(engine::Ref* sender);

    // A tap on floor `index` during a search (tower-layer point): found or the not-found bubble.
    // False when no search runs, so the floor takes the tap as usual.
    bool floorTapped(engine::Vec2 p, int32_t index);

    int32_t getFindState() const { return findState_; }
    bool isSearching() const { return findState_ == FindSearching; }
    float getFindIconTime() const { return findIconTime_; }
    TarnPerson* getPersonToFind() const { return personToFind_.get(); }
    engine::Menu* getFindPeopleIcon() const { return findPeopleIcon_; }
    engine::Node* getFindBar() const { return findBar_; }
    engine::LabelTTF* getFindLabel() const { return findLabel_; }
    engine::Node* getFindFigure() const { return findFigure_; }
    engine::Sprite* getNotFoundBubble() const { return notFoundBubble_; }

  private:
    GameLayer& layer_;
    TowerMetrics m_;
    int32_t findState_ = FindIdle;
    engine::RefPtr<TarnPerson> personToFind_;
    float findIconTime_ = 0;

    // Children of the layer.
    engine::Menu* findPeopleIcon_ = nullptr;
    engine::Node* findBar_ = nullptr;
    engine::LabelTTF* findLabel_ = nullptr;
    engine::Node* findFigure_ = nullptr;
    engine::LabelTTF* notFoundLabel_ = nullptr;
    engine::Sprite* notFoundBubble_ = nullptr;
};
