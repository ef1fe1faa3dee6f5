/*
 * Turns a random number into a pause length, at construction and at each reset.
 */
#include "scene/RandomDelayTime.h"

#include "engine/base/Random.h"

float RandomDelayTime::lengthForDraw(uint32_t r) {
    // For r = 15 the remainder is 4: 6 * 1.5 / 10 + 1 = 1.9 s.
    const double d = (10 - static_cast<int>(r % 11)) * 1.5 / 10 + 1;
    return static_cast<float>(d);
}

RandomDelayTime::RandomDelayTime() : engine::DelayTime(lengthForDraw(engine::Random::next())) {}

RandomDelayTime* RandomDelayTime::action() {
    auto* a = new RandomDelayTime();
    a->autorelease();
    return a;
}

void RandomDelayTime::onReset() {
    setDuration(lengthForDraw(engine::Random::next()));
}
