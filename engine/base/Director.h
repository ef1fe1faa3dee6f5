#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

class ActionManager;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

// Runs the scene and the frame loop. One frame is `step(dt)`: pending scene changes, then the
// scheduler, then the actions, then the autorelease pool is drained. The platform shell calls
// `step` and then `drawScene` once per frame.
class Director {
  public:
    static Director* getInstance();

    // Scenes. The first scene starts at once; later changes take effect at the start of the next
    // step, so a call-back of the old scene finishes before it leaves.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return running_; }

    void step(float dt);
    // Draws the running scene, first setting the poses the steps since the last drawing kept.
    void drawScene(Renderer& r);

    // While paused, steps freeze the scheduler and the actions (drawing goes on).
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Window size in points; the content scale maps points to pixels. On a screen taller than
    // the design it is as wide as the design and taller (see Letterbox::screenFor).
    Size getWinSize() const { return winSize_; }
    void setWinSize(Size s) { winSize_ = s; }
    // The size the game was designed for (320 x 480 points): dialogs keep it, centred.
    Size getDesignSize() const { return designSize_; }
    void setDesignSize(Size s) { designSize_ = s; }
    // Parts of the screen's edges covered by the device (notch, home bar), in points; nothing
    // to tap belongs there.
    EdgeInsets getSafeAreaInsets() const { return safeArea_; }
    void setSafeAreaInsets(EdgeInsets insets) { safeArea_ = insets; }
    Size getWinSizeInPixels() const { return {winSize_.width * scale_, winSize_.height * scale_}; }
    float getContentScaleFactor() const { return scale_; }
    void setContentScaleFactor(float s) { scale_ = s > 0 ? s : 1; }
    // A point with y down from the top-left (window coordinates) to y up from the bottom-left.
    Vec2 convertToGL(Vec2 windowPoint) const { return {windowPoint.x, winSize_.height - windowPoint.y}; }

    double getAnimationInterval() const { return interval_; }
    void setAnimationInterval(double seconds) { interval_ = seconds > 0 ? seconds : 1.0 / 60; }
    uint64_t getTotalFrames() const { return frames_; }

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actions_.get(); }
    TouchDispatcher* getTouchDispatcher() const { return touches_.get(); }

    // Ends every scene and clears schedules, actions, touch handlers and settings back to the
    // defaults, then drains the autorelease pool (tests start from here).
    void reset();

  private:
    Director();
    void applyPendingScene();
    void setRunning(Scene* scene);

    // Declared first so that they outlive the scenes during destruction.
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<TouchDispatcher> touches_;

    Scene* running_ = nullptr;   // retained
    std::vector<Scene*> stack_;  // retained; the running scene is the last one
    Scene* next_ = nullptr;      // retained
    bool popPending_ = false;

    bool paused_ = false;
    Size winSize_{320, 480};
    Size designSize_{320, 480};
    EdgeInsets safeArea_;
    float scale_ = 2;
    double interval_ = 1.0 / 60;
    uint64_t frames_ = 0;
};

}  // namespace engine
