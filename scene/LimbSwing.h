#pragma once

#include <array>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {
class Node;
}

// One walking step of a figure: every limb swings through four equal quarters at once, each
// quarter turning the limb from where it stands to that quarter's angle along the shorter way.
// One action drives all the limbs, so a walking figure costs one step a frame for its swing
// instead of one nested sequence per limb. The limbs are borrowed (children of the figure that
// owns this action); the action runs on any node of the figure that pauses with it.
class LimbSwing : public engine::ActionInterval {
  public:
    static constexpr int kQuarters = 4;
    struct Limb {
        engine::Node* node;
        std::array<float, kQuarters> angles;
    };

    static LimbSwing* create(float quarter, std::vector<Limb> limbs);
    LimbSwing(float quarter, std::vector<Limb> limbs);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

  private:
    // One limb's turn in the current quarter.
    struct Turn {
        float start = 0, diff = 0, end = 0;
        bool direct = true;
    };
    void beginQuarter();
    void apply(float f);

    double quarter_;
    std::array<double, kQuarters> starts_{};
    std::vector<Limb> limbs_;
    std::vector<Turn> turns_;
    int next_ = 0;
    bool started_ = false;  // the quarter `next_` has read its limbs' start angles
};
