#pragma once

#include "engine/nodes/Node.h"

namespace engine {

// The root of what the director shows; its content size is the window size.
class Scene : public Node {
  public:
    Scene();
    static Scene* create();
};

}  // namespace engine
