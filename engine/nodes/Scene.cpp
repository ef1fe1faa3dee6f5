/*
 * Creates scenes that take the director's window size when they are constructed.
 */
#include "engine/nodes/Scene.h"

#include "engine/base/Director.h"

namespace engine {

Scene* Scene::create() {
    return makeAutoreleased<Scene>();
}

Scene::Scene() {
    setContentSize(Director::getInstance()->getWinSize());
}

}  // namespace engine
