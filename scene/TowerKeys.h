#pragma once

#include "engine/input/KeyDispatcher.h"
#include "scene/TowerMetrics.h"

class GameLayer;

// The tower's page keys on a desktop, heard while no dialog, alert or ride holds the screen:
// Page Up and Page Down scroll by a screen of whole floors, Home goes to the lobby and End to the
// roof. Every key rests with a floor boundary on the ground line, as the lobby rests at the
// start, so the icon bar at the bottom covers only the feet of the floor above it, never a
// status bubble or a name plate.
class TowerKeys : public engine::KeyListener {
  public:
    static constexpr float kScrollSeconds = 0.25f;

    TowerKeys(GameLayer& layer, const TowerMetrics& metrics);
    ~TowerKeys() override;

    bool keyPressed(engine::Key key) override;

    // Floors one page moves.
    int floorsPerPage() const;
    // The highest offset: the roof at the top of the screen.
    float topOffset() const;
    // The highest offset with a floor boundary on the ground line: the roof in full above the
    // top floor. End goes there, and no page goes higher.
    float topRest() const;

  private:
    void scrollTo(float offset);

    GameLayer& layer_;
    TowerMetrics m_;
    float target_ = 0;  // where the last key scrolled to (read again while that scroll runs)
};
