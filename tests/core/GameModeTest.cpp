/*
 * Tests the framework's start, restart, quitting, debug aids, screen fitting, touch handling and
 * timers with no feature module loaded. Hooks take the place of the features: a test keeps the
 * callback it is handed and calls it later to play the player's or the updater's part. Time is
 * stepped by hand, so limits can be tested to the millisecond.
 */
#include "core/CoreEvents.h"
#include "core/GameHooks.h"
#include "core/GameScene.h"
#include "core/Timer.h"
#include "core/base/PerRun.h"
#include "core/base/Stage.h"
#include "core/debug/ErrorOverlay.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/loop/Director.h"
#include "platform/engine/loop/Scheduler.h"
#include "platform/engine/scene/Sprite.h"
#include "support/GameTest.h"

namespace {

/// The framework alone, without any feature.
class BareGame : public GameTest {
protected:
    // Emptied in the constructor, before any test calls launch or boot.
    BareGame() { modules = {}; }

    static engine::Node& root() { return *game().scene().getNode(); }
    // The texture name of the first sprite directly under the scene's root, or an empty string
    // when there is none.
    static std::string shownLogo() {
        for (const auto& child : root().getChildren()) {
            if (const auto sprite = child.as<engine::Sprite>()) return sprite->getTexture()->getName();
        }
        return {};
    }

    Owner owner;
};

}  // namespace

TEST_F(BareGame, TheLogosLeadToTheHotUpdateAndThatToTheLoginScreen) {
    config.ShowLogo = true;
    // The pictures are looked at after 1.5, 2.5 and 3.5 s. The second look already expects the
    // third entry, so the absent file must be passed over without taking up its second.
    config.ShowLogoList = {{"ui/other/logo.png", 1}, {"platform/absent.jpg", 1}, {"platform/showlogo1.jpg", 1}};
    launch();
    Callback<> finishUpdate;
    bool showsLogin = false;
    game().hooks().checkHotUpdate = {owner, [&](Callback<> onFinish) { finishUpdate = onFinish; }};
    game().hooks().openLoginView = {owner, [&] { showsLogin = true; }};

    advance(1.5s);
    EXPECT_EQ(shownLogo(), "ui/other/logo.png");
    advance(1s);
    EXPECT_EQ(shownLogo(), "platform/showlogo1.jpg");
    // Still empty, because the update may be asked for only after the last logo.
    EXPECT_FALSE(finishUpdate);
    advance(1s);
    EXPECT_EQ(shownLogo(), "");
    EXPECT_FALSE(game().isInitCompleted());

    // The start waits for this callback: before it the game is not complete, and after it the
    // login screen opens.
    finishUpdate();
    advance(0.1s);
    EXPECT_TRUE(showsLogin && game().isInitCompleted());
}

TEST_F(BareGame, ARestartLeavesItsMarkAndTheNextRunStartsClean) {
    struct Counter : PerRun<Counter> {
        int count = 0;
    };
    boot();
    Counter::get().count = 1;
    // The restart is only requested and noted in the preferences here; the next boot is the new
    // run, in which the counter must be 0 again and not 1.
    game().restartGame();
    EXPECT_TRUE(game().isRestartRequested() && preferences.getBool("isRestart"));
    boot();
    EXPECT_EQ(Counter::get().count, 0);
}

TEST_F(BareGame, TheBackKeyAsksBeforeItQuits) {
    boot();
    Callback<> confirm;
    game().hooks().showConfirm = {owner, [&](const auto&, const auto&, Callback<> onConfirm) { confirm = onConfirm; }};
    // The key alone must not quit; it only hands over the callback that does.
    press(engine::Key::Escape);
    EXPECT_FALSE(game().director().isQuitRequested());
    confirm();
    EXPECT_TRUE(game().director().isQuitRequested());
}

TEST_F(BareGame, ADebugBuildShowsOneOverlayForItsErrorsUntilItIsClosed) {
    config.Debug = true;
    boot();
    const auto before = root().getChildren().size();
    // Both callbacks fail in the same step: two errors are logged, yet the root gains one child
    // and not two.
    for (int i = 0; i < 2; ++i) game().timer().delayCallback(0, {owner, [] { fail("broken"); }});
    step();
    EXPECT_EQ(takeErrors().size(), 2U);
    EXPECT_EQ(root().getChildren().size(), before + 1);
    // A point 30 units from two edges of the 1280 by 720 window, where a tap closes the overlay.
    tap({1250, 690});
    EXPECT_FALSE(root().getChildByName(ErrorOverlay::NAME));
}

TEST_F(BareGame, OnlyADebugBuildHasDeveloperKeysAndReportsSlowWork) {
    config.ProfilerEnabled = true;
    config.timeScale = 2;
    // The profiler and the time scale are set for both rounds, so that Debug alone makes the
    // difference.
    for (const bool isDebug : {false, true}) {
        config.Debug = isDebug;
        boot();
        std::string shown;
        game().hooks().showMessage = {owner, [&](const auto& title, const auto& text) { shown += title + text; }};
        // Moving the clock inside the listener makes the event seem to take 0.05 s. UIHide takes
        // no time and must not be reported.
        EventBus::get().addEventListener<Event::ClickWidget>(&owner, [this] { clock.advance(0.05); });
        fireGlobalEvent(Event::UIHide{});
        fireGlobalEvent(Event::ClickWidget{});
        EXPECT_EQ(shown, isDebug ? "警告发现卡顿 0.05秒 : GlobalEvent : ClickWidget" : "");
        press(engine::Key{'t'});
        EXPECT_EQ(game().director().scheduler().getTimeScale(), isDebug ? 2 : 1);
        press(engine::Key{'m'});  // the HUD's state, where no HUD exists yet
        EXPECT_EQ(takeErrors(), std::vector<std::string>{});
    }
}

TEST_F(BareGame, TheStageAndTheMapLayersFollowTheWindow) {
    boot();
    game().director().setWinSize({2436, 1125});
    // The smaller ratio to 1280 by 720 decides: 1125 / 720 = 1.5625 is less than 2436 / 1280, and
    // 2436 / 1.5625 = 1559.04.
    EXPECT_NEAR(Stage::get().adjustDesignSize.width, 1559.04, 0.01);
    EXPECT_EQ(game().scene().sceneRootLayer.getScale(), 1.5625F);
    game().director().setWinSize({2048, 1536});
    // Here the width decides: 2048 / 1280 = 1.6, and 1536 / 1.6 = 960.
    EXPECT_EQ(Stage::get().adjustDesignSize, engine::Size(1280, 960));
}

TEST_F(BareGame, ALayerKeepsItsPositionApartFromItsOffset) {
    boot();
    Layer& layer = game().scene().sceneLayer;
    layer.setPosition(100, 50);
    layer.setOffset(3, -2);
    layer.setPositionDelta(10, 0);
    // The delta adds to the position, 100 + 10 = 110, and leaves the offset out. The node stands
    // at the sum of both: 110 + 3 = 113 and 50 - 2 = 48.
    EXPECT_EQ(layer.getPosition(), engine::Vec2(110, 50));
    EXPECT_EQ(layer.getNode()->getPosition(), engine::Vec2(113, 48));

    layer.setContentSize({20, 10});
    layer.setAnchorPointInplace(1, 1);
    // The anchor moves to the far corner, but the box must stay where it was.
    EXPECT_EQ(layer.getBoundingBox().origin(), engine::Vec2(113, 48));
}

TEST_F(BareGame, TheSceneFollowsOneFingerAndDropsATapThatComesTooSoon) {
    boot();
    std::string seen;
    EventBus::get().addEventListener<Event::TouchEvent>(
        &owner, [&](const Event::TouchEvent& touch) { seen += fmt::format("{}{} ", "bmeo"[touch.etype], touch.id); });
    engine::Input& input = game().director().input();
    const auto tapWith = [&](int finger) {
        input.touchBegan(finger, {9, 9});
        input.touchEnded(finger, {9, 9});
    };
    input.touchBegan(1, {5, 5});
    // Dropped, because finger 1 is still down.
    tapWith(2);
    input.touchMoved(1, {6, 6});
    input.touchCancelled(1);
    // The clock has stood still since finger 1 touched, so finger 3 comes after 0.187 s and is
    // dropped, while finger 4 comes after 0.188 s and is let through.
    clock.advance(0.187);
    tapWith(3);
    clock.advance(0.001);
    tapWith(4);
    EXPECT_EQ(seen, "b1 m1 o1 b4 e4 ");
}

TEST_F(BareGame, AStageTimerCatchesUpOnceAFrameWhileTheClockRuns) {
    boot();
    Stage& stage = Stage::get();
    int calls = 0;
    // An interval of 0 and a count of -2 are both refused.
    EXPECT_THROW(stage.addTimer({}, 0, 1), std::runtime_error);
    EXPECT_THROW(stage.addTimer({}, 1, -2), std::runtime_error);
    stage.addTimer({owner, [&] { ++calls; }}, 1, 3);
    // The timer clock is not open yet, so these two seconds bring no call.
    advance(2s);
    stage.openTimer();
    // Two intervals of 1 s are due after 2.5 s, but one frame makes one call; the next frame makes
    // the second.
    step(2.5);
    EXPECT_EQ(calls, 1);
    step();
    EXPECT_EQ(calls, 2);
    advance(5s);
    // About 7.5 s have passed on the open clock, yet the count of 3 ends the timer.
    EXPECT_EQ(calls, 3);
}

TEST_F(BareGame, DrawingStaysOnForThreeSecondsInTheForeground) {
    boot();
    Stage::get().enterForeground();
    // Turning drawing off right after the return to the foreground must take effect only once
    // three seconds are over: still on at 2.9 s, off at 3.1 s.
    Stage::get().setRefresh(false);
    advance(2.9s);
    EXPECT_TRUE(game().director().isRedrawEnabled());
    advance(0.2s);
    EXPECT_FALSE(game().director().isRedrawEnabled());
}
