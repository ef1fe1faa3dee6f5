/*
 * Makes autoreleased walk records; whoever keeps one must retain it.
 */
#include "scene/WalkStepParam.h"

WalkStepParam* WalkStepParam::create(engine::Ref* owner) {
    return engine::makeAutoreleased<WalkStepParam>(owner);
}
