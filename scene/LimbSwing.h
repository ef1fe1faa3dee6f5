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
// owns this action); the action runs on any node of the figure that pauses with it. Where frames
// go undrawn the limbs turn only on the frames that are drawn (or when the step stops).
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
    void stop() override;
    void update(float t) override;

  protected:
    void applyPose() override;

  private:
    // One limb's turn in the current quarter.
    struct Turn {
        float start = 0, diff = 0, end = 0;
        bool direct = true;
    };
    void beginQuarter();
    void apply(float f);
    // Turns the limbs to where they stand at progress `t`. The quarters that end on the way end
    // on their angles, so the pose depends only on `t`, not on the frames that led there.
    void pose(float t);

    double quarter_;
    std::array<double, kQuarters> starts_{};
    std::vector<Limb> limbs_;
    std::vector<Turn> turns_;
    int next_ = 0;
    bool started_ = false;  // the quarter `next_` has read its limbs' start angles
    float dueT_ = 0;        // progress of a pose kept for the next drawing
};
