/*
 * Steps a timer manager and a coroutine scheduler by hand, one pretended frame at a time, and
 * compares what happened as a string. Callbacks and coroutines append letters to one shared trace,
 * and run() updates the timers before the coroutines in each frame. Work is bound to an Owner, so
 * it ends when that owner goes or drops its callbacks. Errors thrown by the work end up in the
 * captured log instead of reaching the caller.
 */
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>

#include "common/LogCapture.h"
#include "core/Async.h"
#include "core/managers/TimerManager.h"
#include "platform/base/Guard.h"

namespace {

class Timing : public testing::Test {
protected:
    TimerManager::Call mark(char letter) {
        return {owner, [this, letter] { trace += letter; }};
    }
    /// What happened, with a "|" after each frame.
    std::string run(int frames, double delta = 0.5) {
        for (int frame = 0; frame < frames; ++frame) {
            timers.update(delta);
            async.update(delta);
            trace += '|';
        }
        // Handing the trace over also empties it, so the next run starts afresh.
        return std::exchange(trace, {});
    }
    Coroutine markAfterPause(char letter) {
        co_await Async::pause();
        // The check comes after the pause, so '!' fails inside a later update and not while the
        // task is being started.
        ensure(letter != '!', "broken script");
        trace += letter;
    }

    LogCapture log;
    Owner owner;
    TimerManager timers;
    Async async;
    std::string trace;
};

}  // namespace

TEST_F(Timing, ATimerFiresWhenMoreThanItsIntervalHasPassedAndCatchesUpOnceAFrame) {
    timers.addTimer(mark('a'), 1, 3);
    // With steps of 0.5 the sum is exactly 1 after two frames, which is not yet more than the
    // interval. The third frame fires at 1.5 and keeps 0.5, so the next call comes two frames
    // later.
    EXPECT_EQ(run(9), "||a||a||a|||");
    const TimerId endless = timers.addTimer(mark('b'), 1);
    EXPECT_EQ(run(1, 3.5), "b|");
    // This call does not end a timer made by addTimer. The 3.5 step left 2.5 over, so it still
    // fires at 2.51 and 1.52 and then rests at 0.53.
    timers.removeEachFrame(endless);
    EXPECT_EQ(run(3, 0.01), "b|b||");
}

TEST_F(Timing, AThrowingTimerUsesUpItsTickAndStarvesNoOther) {
    timers.addTimer({owner, [] { fail("broken timer"); }}, 1);
    timers.addTimer(mark('a'), 1);
    EXPECT_EQ(run(4), "||a||");
    // The timer throws in the third frame only. Had it kept its tick, the fourth frame would have
    // logged a second error.
    EXPECT_EQ(log.takeErrors().size(), 1U);
}

TEST_F(Timing, ANextFrameCallRunsTwoUpdatesLater) {
    timers.delayToNextFrame({owner, [this] {
                                 trace += 'a';
                                 timers.delayToNextFrame(mark('b'));
                             }});
    EXPECT_EQ(run(5), "|a||b||");
}

TEST_F(Timing, SplitListsShareTheirFrames) {
    timers.splitToFrames(std::vector(7, mark('a')), 3);
    timers.splitToFrames(std::vector(2, mark('b')), 1);
    // Each list keeps its own rate: seven calls go 3, 3, 1 while the two of the other list go one
    // a frame beside them.
    EXPECT_EQ(run(4), "aaab|aaab|a||");
    EXPECT_THROW(timers.splitToFrames({}, 0), std::runtime_error);
}

TEST_F(Timing, ChangesDuringAnUpdateAddFromTheNextAndRemoveAtOnce) {
    TimerId first = 0;
    TimerId second = 0;
    // The callback takes the ids by reference because they are assigned only after it has been
    // made.
    first = timers.addEachFrame({owner, [&] {
                                     timers.removeEachFrame(first);
                                     timers.removeEachFrame(second);
                                     timers.addTimer(mark('c'), 0);
                                 }});
    second = timers.addEachFrame(mark('b'));
    EXPECT_EQ(run(3), "|c|c|");
    owner.dropCallbacks();
    EXPECT_EQ(run(1), "|");
}

TEST_F(Timing, ATaskStartsAtOnceAndWaitsForFramesTimeConditionsAndOtherCoroutines) {
    bool isReady = false;
    const AsyncTask task = async.run({owner, [&]() -> Coroutine {
                                          co_await Async::waitConditionWithTime([] { return true; }, 9);
                                          trace += 'a';
                                          co_await markAfterPause('b');
                                          co_await Async::waitTime(1);
                                          trace += 'c';
                                          co_await Async::waitCondition([&] { return isReady; });
                                          trace += 'd';
                                      }});
    EXPECT_EQ(trace, "a");
    // The wait for 1 starts in the first frame and is over two frames of 0.5 later: unlike a
    // timer, it needs no more than the full time.
    EXPECT_EQ(run(5), "ab||c|||");
    isReady = true;
    EXPECT_EQ(run(2), "d||");
    EXPECT_FALSE(task.isRunning());
}

TEST_F(Timing, ATaskStartedByAnotherIsSteppedInTheSameFrame) {
    async.run({owner, [this]() -> Coroutine {
                   co_await Async::pause();
                   async.run({owner, [this] { return markAfterPause('a'); }});
               }});
    // The inner task is started during the first update, and its pause already ends within that
    // update.
    EXPECT_EQ(run(2), "a||");
}

TEST_F(Timing, ATaskEndsWhenStoppedOrphanedOrBrokenAndOnlyLogsItsError) {
    int reported = 0;
    const ErrorListener listener([&](const std::string&) { ++reported; });
    async.run({owner, [this] { return markAfterPause('a'); }}).stop();
    // The temporary owner dies at the end of this statement, while the task is still waiting in
    // its pause.
    async.run({Owner(), [this] { return markAfterPause('b'); }});
    async.run({owner, [this]() -> Coroutine {
                   // The error passes from the awaited coroutine into this one and ends it too, so
                   // 'c' is never written.
                   co_await markAfterPause('!');
                   trace += 'c';
               }});
    async.run({owner, [this] { return markAfterPause('d'); }});
    EXPECT_EQ(run(2), "d||");
    EXPECT_THAT(log.takeErrors(), testing::ElementsAre(testing::HasSubstr("broken script")));
    EXPECT_EQ(reported, 0);
}
