/*
 * Makes the target node visible when the action's update runs, whatever the progress.
 */
#include "engine/actions/Show.h"

#include "engine/nodes/Node.h"

namespace engine {

Show* Show::create() {
    return makeAutoreleased<Show>();
}

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

}  // namespace engine
