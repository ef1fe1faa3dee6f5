#pragma once

namespace engine {
class Node;
}

// Pauses or resumes the actions and timers of a whole subtree, so that a floor scrolled out of
// view costs nothing per frame and picks up where it stopped when it comes back.
class FloorSubtree {
  public:
    static void pause(engine::Node* root);
    // Only nodes in a running scene are resumed (the others wait for their own enter).
    static void resume(engine::Node* root);
};
