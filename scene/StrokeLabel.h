#pragma once

#include "engine/base/Types.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// Outlines for labels: the label drawn twelve times around its centre into a texture, shown
// behind it.
class StrokeLabel {
  public:
    // A sprite of the outline, `size` points wide, in `colour`, to be placed behind `label` (it
    // sits at the label's position with the label's anchor). The label is left as it was. Null
    // when there is no drawing target.
    static engine::Sprite* createStroke(engine::LabelTTF* label, float size, engine::Color3B colour);
};
