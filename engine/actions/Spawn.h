#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs finite actions together; it lasts as long as the longest one.
class Spawn : public ActionInterval {
  public:
    static Spawn* create(std::initializer_list<Action*> actions);
    static Spawn* create(const std::vector<Action*>& actions);
    explicit Spawn(const std::vector<Action*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  protected:
    void onReset() override;

  private:
    enum class PartState : uint8_t { Waiting, Running, Finished };
    std::vector<Action*> actions_;  // retained
    std::vector<PartState> states_;
};

}  // namespace engine
