/*
 * Recurses from parent to children, ignoring a null root.
 */
#include "scene/FloorSubtree.h"

#include "engine/nodes/Node.h"

void FloorSubtree::pause(engine::Node* root) {
    if (!root) return;
    root->pause();
    for (engine::Node* child : root->getChildren()) pause(child);
}

void FloorSubtree::resume(engine::Node* root) {
    // A node that isn't running ends the descent, leaving its whole branch untouched.
    if (!root || !root->isRunning()) return;
    root->resume();
    for (engine::Node* child : root->getChildren()) resume(child);
}
