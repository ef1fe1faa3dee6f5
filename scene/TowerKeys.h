#pragma once

#include "engine/input/KeyDispatcher.h"
#include "scene/TowerMetrics.h"

class GameLayer;

// The tower's page keys on a desktop, heard while no dialog, alert or ride holds the screen:
// Page Up and Page Down scroll by a screen of whole floors, Home goes to the lobby and End to the
// roof. Pages rest with a floor boundary on the ground line, as the lobby rests at the start.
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

  private:
    void scrollTo(float offset);

    GameLayer& layer_;
    TowerMetrics m_;
    float target_ = 0;  // where the last key scrolled to (read again while that scroll runs)
};
