#pragma once

#include <array>

#include "engine/actions/Action.h"

// A figure's head breathing: it stretches to a taller scale and squeezes to a shorter one over
// and over, each half turning from wherever the head stands. The same motion as a repeated
// sequence of two scale-tos, stepped as one action: every walking or standing figure on the
// screen runs it every frame. Time left over when a round ends mid-frame goes to the next round.
// Where frames go undrawn the head is scaled only on the frames that are drawn and at the ends of
// rounds.
class Breathing : public engine::Action {
  public:
    // Scale (1, `tall`) then (1, `short`), `half` seconds each.
    static Breathing* create(float half, float tall, float shortScale);
    Breathing(float half, float tall, float shortScale);

    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    bool isDone() const override { return false; }
    float getDuration() const override;

  protected:
    void applyPose() override;

  private:
    void rewindRound();
    // One round's frame: false when the round has ended.
    bool stepRound(float dt);
    // The head's scale at progress `t` of the round. A half that ends on the way ends on its
    // scale, so within a round the pose depends only on `t`.
    void pose(float t);
    void apply(float t);

    double half_;
    float round_;  // both halves
    std::array<float, 2> endY_;
    double elapsed_ = 0;
    int next_ = 0;
    bool started_ = false;  // the half `next_` has read its start scale
    float startX_ = 1, startY_ = 1;
};
