/*
 * Drives a TouchDispatcher with hand-made touches and checks which handlers hear about them and in
 * what order. Each handler appends an entry such as "menu:began:1" to one log per test, so
 * comparing that log covers both the routing and the sequence. A test registers handlers with a
 * priority and a swallow flag, then feeds points by id. A handler's answer to began decides
 * whether it hears the rest of that touch.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/input/TouchDelegate.h"
#include "engine/input/TouchDispatcher.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

class Recorder : public TouchDelegate {
  public:
    Recorder(Log* log, std::string name, bool accepts)
        : log_(log), name_(std::move(name)), accepts_(accepts) {}
    // The entry is logged before the hook runs, so a hook that changes the handler list still
    // leaves this call in the log.
    bool onTouchBegan(Touch* t) override {
        record("began", t);
        if (onBegan) onBegan();
        return accepts_;
    }
    void onTouchMoved(Touch* t) override { record("moved", t); }
    void onTouchEnded(Touch* t) override { record("ended", t); }
    void onTouchCancelled(Touch* t) override { record("cancelled", t); }
    std::function<void()> onBegan;
    Vec2 lastPrevious, lastStart;

  private:
    // Copies the locations out, so a test can compare them once the dispatch is over.
    void record(const char* what, Touch* t) {
        log_->push_back(name_ + ":" + what + ":" + std::to_string(t->getId()));
        lastPrevious = t->getPreviousLocation();
        lastStart = t->getStartLocation();
    }
    Log* log_;
    std::string name_;
    bool accepts_;
};

class TouchDispatcherTest : public ::testing::Test {
  protected:
    Recorder* make(const std::string& name, bool accepts) {
        owned.push_back(std::make_unique<Recorder>(&log, name, accepts));
        return owned.back().get();
    }
    void tap(int id, Vec2 at = {10, 10}) {
        d.touchesBegan({{id, at}});
        d.touchesEnded({{id, at}});
    }
    // Members are destroyed in reverse order: the recorders in owned go first, while the log and
    // the dispatcher they may be registered with still exist.
    TouchDispatcher d;
    Log log;
    std::vector<std::unique_ptr<Recorder>> owned;
};

TEST_F(TouchDispatcherTest, LowerPriorityFirstAndASwallowingAccepterHidesTheTouch) {
    d.addTargetedDelegate(make("menu", false), -128, true);  // declines: the touch goes on
    d.addTargetedDelegate(make("dialog", true), 0, true);    // accepts and swallows
    d.addTargetedDelegate(make("tower", true), 10, false);
    tap(1);
    EXPECT_EQ(log, (Log{"menu:began:1", "dialog:began:1", "dialog:ended:1"}));
}

TEST_F(TouchDispatcherTest, NonSwallowingAccepterSharesTheTouch) {
    d.addTargetedDelegate(make("field", true), -128, false);
    d.addTargetedDelegate(make("tower", true), 0, false);
    d.touchesBegan({{1, {0, 0}}});
    d.touchesMoved({{1, {5, 0}}});
    d.touchesCancelled({{1, {5, 0}}});
    EXPECT_EQ(log, (Log{"field:began:1", "tower:began:1", "field:moved:1", "tower:moved:1",
                        "field:cancelled:1", "tower:cancelled:1"}));
}

TEST_F(TouchDispatcherTest, OnlyTheAccepterGetsTheRestOfItsTouch) {
    Recorder* left = make("left", true);
    Recorder* right = make("right", true);
    left->onBegan = [] {};
    d.addTargetedDelegate(left, 0, true);
    d.touchesBegan({{1, {1, 1}}});
    d.removeDelegate(left);
    d.addTargetedDelegate(right, 0, true);
    d.addTargetedDelegate(left, 5, true);
    d.touchesBegan({{2, {2, 2}}});
    d.touchesMoved({{2, {3, 4}}, {1, {9, 9}}});  // touch 1 lost its handler: nobody gets it
    d.touchesEnded({{2, {3, 4}}});
    EXPECT_EQ(log, (Log{"left:began:1", "right:began:2", "right:moved:2", "right:ended:2"}));
    // The last record is the end at (3, 4), after a move to the same point: the previous location
    // is still (2, 2), not (3, 4).
    EXPECT_EQ(right->lastPrevious, (Vec2{2, 2}));
    EXPECT_EQ(right->lastStart, (Vec2{2, 2}));
}

TEST_F(TouchDispatcherTest, EqualPriorityServesTheLaterHandlerFirst) {
    d.addTargetedDelegate(make("older", true), 0, true);
    d.addTargetedDelegate(make("newer", true), 0, true);
    tap(1);
    EXPECT_EQ(log, (Log{"newer:began:1", "newer:ended:1"}));
}

TEST_F(TouchDispatcherTest, HandlersChangedDuringDispatchAreSafe) {
    Recorder* first = make("first", false);
    Recorder* second = make("second", true);
    Recorder* late = make("late", true);
    // Runs inside the began of touch 1. second must not be called although it was registered when
    // the dispatch started, and late must wait although -1000 would sort it first.
    first->onBegan = [&] {
        d.removeDelegate(second);
        d.addTargetedDelegate(late, -1000, true);
    };
    d.addTargetedDelegate(first, 0, false);
    d.addTargetedDelegate(second, 1, true);
    tap(1);
    EXPECT_EQ(log, (Log{"first:began:1"}));  // second removed, late joins from the next touch
    log.clear();
    tap(2);
    EXPECT_EQ(log, (Log{"late:began:2", "late:ended:2"}));
}

TEST_F(TouchDispatcherTest, ADestroyedHandlerIsForgotten) {
    auto gone = std::make_unique<Recorder>(&log, "gone", true);
    d.addTargetedDelegate(gone.get(), 0, true);
    d.addTargetedDelegate(make("stays", true), 1, false);
    d.touchesBegan({{1, {0, 0}}});
    // Destroying the recorder is enough; no removeDelegate call comes first. It had swallowed
    // touch 1, so stays never saw that touch begin and gets no end for it.
    gone.reset();
    EXPECT_EQ(log, (Log{"gone:began:1"}));
    d.touchesEnded({{1, {0, 0}}});
    tap(2);
    EXPECT_EQ(log, (Log{"gone:began:1", "stays:began:2", "stays:ended:2"}));
}

TEST_F(TouchDispatcherTest, UnknownAndRepeatedIdsDoNotConfuseIt) {
    d.addTargetedDelegate(make("h", true), 0, true);
    d.touchesEnded({{9, {0, 0}}});  // never began
    d.touchesBegan({{1, {0, 0}}});
    d.touchesBegan({{1, {5, 5}}});  // end of the first one was lost
    // The second began for id 1 first cancels the touch still held, then starts anew, and this
    // call cancels the new one. Each began is thus paired with one cancelled, and id 9 leaves no
    // entry.
    d.cancelAllTouches();
    EXPECT_EQ(log, (Log{"h:began:1", "h:cancelled:1", "h:began:1", "h:cancelled:1"}));
}

}  // namespace
