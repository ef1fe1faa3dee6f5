#pragma once

#include "engine/actions/DelayTime.h"

// A pause of random length: 1.0 s to 2.5 s in steps of 0.15 s, the eleven lengths equally
// likely. Each reset for reuse draws a new length.
class RandomDelayTime : public engine::DelayTime {
  public:
    static RandomDelayTime* action();
    // The length for one draw of the random source.
    static float lengthForDraw(uint32_t r);

  protected:
    RandomDelayTime();
    void onReset() override;
};
