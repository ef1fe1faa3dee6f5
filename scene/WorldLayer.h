#pragma once

#include "engine/nodes/Layer.h"

class GameLayer;

// The tower itself: tower bottom, lobby, floors, car, figures and roof, inside the tower scroll
// view. The scroll view hands it the touches that end as taps; it passes them on to the tower
// scene in its own coordinates.
class WorldLayer : public engine::Layer {
  public:
    static WorldLayer* create(GameLayer* gameLayer);

    GameLayer* getGameLayer() const { return gameLayer_; }
    // Taps come from the scroll view only, never from the dispatcher directly.
    void registerWithTouchDispatcher() override {}
    void onTouchEnded(engine::Touch* touch) override;

  private:
    explicit WorldLayer(GameLayer* gameLayer) : gameLayer_(gameLayer) {}
    GameLayer* gameLayer_;  // owns this layer through its scroll view
};
