#pragma once

#include "engine/widgets/ScrollView.h"

// The tower's vertical scroll view: drags scroll the tower, taps reach the tower layer.
class HomeScrollView : public engine::ScrollView {
  public:
    static HomeScrollView* create(engine::Size viewSize, engine::Node* container);

  private:
    explicit HomeScrollView(engine::Size viewSize) : engine::ScrollView(viewSize) {}
};
