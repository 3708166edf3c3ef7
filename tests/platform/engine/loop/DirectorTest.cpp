/*
 * Checks scheduling in steps made by hand, then the real loop in a headless window. The second
 * test queues its system events before run(), and a scheduled quit ends the loop, without which
 * run() would not return.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include "common/EngineTest.h"
#include "common/LogCapture.h"
#include "platform/base/Guard.h"
#include "platform/engine/loop/Scheduler.h"
#include "platform/engine/loop/Window.h"

namespace engine {
namespace {

using DirectorTest = EngineTest;

TEST_F(DirectorTest, ScheduledCallbacksFollowTheTimeScaleAndEndWithTheirOwner) {
    LogCapture log;
    Scheduler& scheduler = director.scheduler();
    std::vector<double> calls;
    Owner owner;
    scheduler.scheduleOnce({owner, [] { fail("broken"); }});
    scheduler.schedule({owner, [&](double seconds) { calls.push_back(seconds); }}, 1);
    scheduler.unschedule(scheduler.schedule({owner, [] { FAIL(); }}));
    scheduler.setTimeScale(2);
    // At double speed the steps count as 0.5, 0.5, 4, 0.5 and 0.5 seconds. The interval of 1 is
    // thus reached three times, and the long step makes one call with 4, not four calls with 1.
    for (const double seconds : {0.25, 0.25, 2.0, 0.25, 0.25}) step(seconds);
    owner.dropCallbacks();
    step(1);
    EXPECT_THAT(calls, testing::ElementsAre(1, 4, 1));
    EXPECT_EQ(log.takeErrors().size(), 1);
    EXPECT_FALSE(director.window());
}

TEST(DirectorLoop, DeliversTheSystemsEventsKeepsItsRateAndEndsOnQuit) {
    const TempFolder folder;
    const FileSystem files(folder.path(), folder.path());
    const SystemClock clock;
    Window window({.size = {200, 100}, .headless = true});
    Director director(files, clock, {.window = &window});
    director.setFrameRate(200);

    Owner owner;
    std::vector<Vec2> touches;
    std::vector<std::pair<Key, bool>> keys;
    director.input().onTouchBegan.connect({owner, [&](const Touch& touch) { touches.push_back(touch.location); }});
    director.input().onKey.connect(
        {owner, [&](const KeyEvent& event) { keys.emplace_back(event.key, event.pressed); }});
    const auto push = [](SDL_Event event) { SDL_PushEvent(&event); };
    // The system counts y from the top: 30 of 100 becomes 70. The finger comes in shares of the
    // window: 0.5 of 200 is 100, and 0.25 from the top is 75.
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 30}});
    push({.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 0.25f}});
    push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_F3}}});
    // No key-up is pushed for F3, so its release in the expected list comes from going into the
    // background.
    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    director.scheduler().scheduleOnce({owner, [&] { push({.type = SDL_QUIT}); }}, 0.02);
    director.run();

    EXPECT_THAT(touches, testing::ElementsAre(Vec2(10, 70), Vec2(100, 75)));
    EXPECT_THAT(keys, testing::ElementsAre(std::pair(Key::F3, true), std::pair(Key::F3, false)));
    EXPECT_TRUE(director.isInBackground());
    EXPECT_TRUE(director.isQuitRequested());
    // At 200 frames a second, 0.02 seconds are about four frames, so 8 leaves slack.
    EXPECT_LE(director.getFrameCount(), 8);
}

}  // namespace
}  // namespace engine
