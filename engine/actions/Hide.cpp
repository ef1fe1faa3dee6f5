/*
 * Hides the target node when the action's update runs, whatever the progress.
 */
#include "engine/actions/Hide.h"

#include "engine/nodes/Node.h"

namespace engine {

Hide* Hide::create() {
    return makeAutoreleased<Hide>();
}

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

}  // namespace engine
