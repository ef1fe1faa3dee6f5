#pragma once

// When the world goes to disk besides the periodic save: soon after the player has done something,
// so a killed process loses at most about a second of play. The first change of a burst waits a
// moment for the rest of it, and two writes are at least a second apart, so a burst of taps costs
// one write. A failed save is tried again a few seconds later.
class SaveSchedule {
  public:
    static constexpr double kGather = 0.5;       // s after the first change of a burst
    static constexpr double kMinInterval = 1.0;  // s between two writes
    static constexpr double kRetry = 5.0;        // s after a failed write

    // Something worth saving happened at `now` (seconds of the scene's running time).
    void changed(double now);
    // Whether a save is due at `now`.
    bool due(double now) const;
    // A save was made at `now` (or handed over); `ok` false retries after kRetry.
    void saved(double now, bool ok);
    bool pending() const { return pending_; }

  private:
    bool pending_ = false;
    double dueAt_ = 0;
    double lastWrite_ = -1e9;
};
