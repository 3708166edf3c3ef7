/*
 * Runs three kinds of count-down on the game's simulated time: one that disables a button and
 * writes on its label, one started with a server time to end at, and one started with a number of
 * seconds. The latter two report through a step callback and an end callback, and their options
 * move the first step or delay the end. Each is tied to an owner, and retiring the owner stops it
 * without an end.
 */
#include "layout/FriendsOperation.h"
#include "support/InGame.h"
#include "zelgame/common/ButtonCooldown.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/friend/view/FriendOperationView.h"
#include "zelgame/global/GameData.h"

using namespace std::chrono_literals;

class Cooldowns : public InGame {
protected:
    /// A button and a label of a layout that the test owns, counting as the button's cooldown does.
    struct Trial {
        Ptr<zel::Widget> button;
        Ptr<zel::Label> label;
    };

    // Borrows the close widget and the name label of an open friend menu, so the menu must stay
    // open while a test uses them.
    Trial trial() {
        auto& menu = open<FriendOperationView>();
        menu.showFriendInfo({.playerId = "2", .btnList = {PlayerBtnFunction::CheckInfo}});
        step();
        const layout::FriendsOperation ui{menu.getRootWidget()};
        return {ui.panel.close, ui.panel.name};
    }

    std::vector<std::string> countFor(Ptr<zel::Label> label, int seconds) {
        std::vector<std::string> shown{label->getText()};
        for (int second = 0; second < seconds; ++second) {
            advance(1s);
            shown.push_back(label->getText());
        }
        return shown;
    }

    static std::int64_t now() { return GameData::get().getServerTime(); }

    /// Stands for the window that holds the count-downs.
    Owner window;
};

TEST_F(Cooldowns, TheButtonComesBackOneTickAfterZeroOrAtZero) {
    const auto [button, label] = trial();
    ButtonCooldown afterZero(window, button, label, "发送", ButtonCooldown::EndAt::TickAfterZero);
    // The label shows 5秒 at once and 0秒 after five ticks; the sixth tick restores its text and the
    // button.
    afterZero.start(now() + 5);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(countFor(label, 6), (std::vector<std::string>{"5秒", "4秒", "3秒", "2秒", "1秒", "0秒", "发送"}));
    EXPECT_TRUE(button->isEnabled());

    ButtonCooldown atZero(window, button, label, "招募", ButtonCooldown::EndAt::Zero);
    // With Zero, the second tick already restores the text, so 0秒 does not appear.
    atZero.start(now() + 2);
    EXPECT_EQ(countFor(label, 2), (std::vector<std::string>{"2秒", "1秒", "招募"}));
    EXPECT_TRUE(button->isEnabled());
}

TEST_F(Cooldowns, AResumedCooldownCountsFromTheTimeKeptElsewhere) {
    const auto [button, label] = trial();
    // A press 2 s ago with a cooldown of 5 s ends at now + 3, hence 3秒.
    const std::int64_t pressed = now() - 2;
    ButtonCooldown cooldown(window, button, label, "换一批", ButtonCooldown::EndAt::TickAfterZero);
    cooldown.start(pressed + 5);
    EXPECT_EQ(label->getText(), "3秒");
    cooldown.stop();
    EXPECT_TRUE(button->isEnabled());
    EXPECT_EQ(label->getText(), "换一批");
    advance(1s);
    EXPECT_EQ(label->getText(), "换一批");
}

TEST_F(Cooldowns, ACountdownEndsOnceAndNeverShowsLessThanZero) {
    ServerCountdown countdown{window};
    std::vector<std::int64_t> steps;
    int ends = 0;
    // Without a step at the start, the one step comes at zero, and the overrun puts the end a tick
    // later. The rest of the advance shows that nothing follows.
    countdown.start(
        now() + 1, [&](std::int64_t left) { steps.push_back(left); }, [&] { ++ends; },
        {.stepAtOnce = false, .overrun = 1});
    EXPECT_TRUE(steps.empty());
    advance(5s);
    EXPECT_EQ(steps, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(countdown.isRunning());
}

TEST_F(Cooldowns, ACountedCountdownShowsEachSecondOnceAndEndsOnceAtZeroOrAfterItsOverrun) {
    /// Each step as the second in which it came and the figure it showed.
    using Steps = std::vector<std::pair<int, std::int64_t>>;
    struct Case {
        std::int64_t secondsLeft;
        CountedOptions options;
        Steps steps;
        /// The second of the end, or -1 for none.
        int endsAt;
    };
    for (const auto& [secondsLeft, options, expected, expectedEnd] : {
             // Without options, a start below zero counts as 0. lowersFirst takes a second off
             // before the first step, so 3 shows 2 at once and ends at second 2, while -1 does
             // nothing. With waitsAtZero, 0 does nothing either, but 1 is lowered to 0 and ends at
             // once.
             Case{3, {}, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}, 3},
             Case{0, {}, {{0, 0}}, 0},
             Case{-2, {}, {{0, 0}}, 0},
             Case{2, {.overrun = 1}, {{0, 2}, {1, 1}, {2, 0}}, 3},
             Case{2, {.stepAtOnce = false}, {{1, 1}, {2, 0}}, 2},
             Case{3, {.lowersFirst = true}, {{0, 2}, {1, 1}, {2, 0}}, 2},
             Case{0, {.lowersFirst = true}, {{0, 0}}, 0},
             Case{-1, {.lowersFirst = true}, {}, -1},
             Case{0, {.lowersFirst = true, .waitsAtZero = true}, {}, -1},
             Case{1, {.lowersFirst = true, .waitsAtZero = true}, {{0, 0}}, 0},
         }) {
        CountedCountdown countdown{window};
        // Captured by reference and advanced by the loop below, so that each callback notes the
        // second in which it runs; those called from start itself note 0.
        int second = 0;
        Steps steps;
        int endedAt = -1;
        countdown.start(
            secondsLeft, [&](std::int64_t left) { steps.emplace_back(second, left); },
            [&] {
                EXPECT_EQ(endedAt, -1) << "one end";
                endedAt = second;
            },
            options);
        // Moves the stops to half seconds: the pass for second 1 then runs from 0.5 s to 1.5 s and
        // holds the tick at 1 s.
        advance(500ms);
        for (second = 1; second <= 6; ++second) advance(1s);
        EXPECT_EQ(steps, expected) << secondsLeft;
        EXPECT_EQ(endedAt, expectedEnd) << secondsLeft;
    }
}

TEST_F(Cooldowns, ACountedCountdownCutShortCountsOnFromTheShorterTime) {
    CountedCountdown countdown{window};
    std::vector<std::int64_t> steps;
    countdown.start(10, [&](std::int64_t left) { steps.push_back(left); });
    advance(1500ms);
    // At 1.5 s the count stands at 9. Cutting to 2 makes the next tick show 1; cutting to 5
    // changes nothing, as that is longer. Neither call steps by itself.
    countdown.cutTo(2);
    countdown.cutTo(5);
    advance(3s);
    EXPECT_EQ(steps, (std::vector<std::int64_t>{10, 9, 1, 0}));
    EXPECT_FALSE(countdown.isRunning());
}

TEST_F(Cooldowns, ACountedCountdownToldANewTimeWhileItWaitsOutItsOverrunCountsOnFromIt) {
    CountedCountdown countdown{window};
    std::vector<std::int64_t> steps;
    int ends = 0;
    countdown.start(1, [&](std::int64_t left) { steps.push_back(left); }, [&] { ++ends; }, {.overrun = 1});
    advance(1500ms);
    // Zero was shown at 1 s and the end is due at 2 s. The new 3 replaces that end, so the next
    // tick shows 2, and the single end follows the new zero.
    countdown.setSecondsLeft(3);
    advance(4s);
    EXPECT_EQ(steps, (std::vector<std::int64_t>{1, 0, 2, 1, 0}));
    EXPECT_EQ(ends, 1);
}

TEST_F(Cooldowns, ACountedCountdownThatWaitsAtZeroCountsOnceItIsToldANewTime) {
    CountedCountdown countdown{window};
    std::vector<std::int64_t> steps;
    int ends = 0;
    countdown.start(
        0, [&](std::int64_t left) { steps.push_back(left); }, [&] { ++ends; },
        {.lowersFirst = true, .waitsAtZero = true});
    advance(2500ms);
    EXPECT_TRUE(steps.empty());
    // The callbacks given to start still hold, so no second start is needed: the next tick lowers
    // 2 to 1.
    countdown.setSecondsLeft(2);
    advance(3s);
    EXPECT_EQ(steps, (std::vector<std::int64_t>{1, 0}));
    EXPECT_EQ(ends, 1);
}

TEST_F(Cooldowns, APausedCountedCountdownHoldsItsSecondsUntilItResumes) {
    CountedCountdown countdown{window};
    std::vector<std::int64_t> steps;
    int ends = 0;
    EXPECT_FALSE(countdown.resume()) << "nothing to resume";
    countdown.start(3, [&](std::int64_t left) { steps.push_back(left); }, [&] { ++ends; });
    advance(1500ms);
    countdown.pause();
    advance(5s);
    EXPECT_EQ(steps, (std::vector<std::int64_t>{3, 2}));
    EXPECT_TRUE(countdown.resume());
    EXPECT_FALSE(countdown.resume()) << "once";
    advance(2500ms);
    EXPECT_EQ(steps, (std::vector<std::int64_t>{3, 2, 1, 0}));
    EXPECT_EQ(ends, 1);
    countdown.pause();
    EXPECT_FALSE(countdown.resume()) << "an ended count-down stays ended";
}

TEST_F(Cooldowns, ACountedCountdownStartedAgainByItsEndRunsTheNewOne) {
    CountedCountdown countdown{window};
    std::vector<std::int64_t> steps;
    int rounds = 0;
    // A std::function, so that it can pass itself on; rounds stops it after the second end. The
    // new count starts inside the old one's end callback and shows its 2 right after the old 0.
    std::function<void()> again = [&] {
        if (++rounds < 2) countdown.startUntil(now() + 2, [&](std::int64_t left) { steps.push_back(left); }, again);
    };
    countdown.start(1, [&](std::int64_t left) { steps.push_back(left); }, again);
    advance(3500ms);
    EXPECT_EQ(steps, (std::vector<std::int64_t>{1, 0, 2, 1, 0}));
    EXPECT_EQ(rounds, 2);
    EXPECT_FALSE(countdown.isRunning());
}

TEST_F(Cooldowns, ACountdownStepsNoMoreOnceItsWindowHasEndedItsCallbacks) {
    // A destroyed window ends its callbacks at once, but it and its members are freed only at the end of the frame.
    for (const bool isCounted : {true, false}) {
        // Declared before the count-downs, so that it is destroyed after them.
        Owner closing;
        CountedCountdown counted{closing};
        ServerCountdown measured{closing};
        int steps = 0;
        int ends = 0;
        if (isCounted) {
            counted.start(3, [&](std::int64_t) { ++steps; }, [&] { ++ends; });
        } else {
            measured.start(now() + 3, [&](std::int64_t) { ++steps; }, [&] { ++ends; });
        }
        advance(1500ms);
        // One step came at the start and one at 1 s; those due at 2 s and 3 s, and the end, must
        // not follow.
        EXPECT_EQ(steps, 2) << isCounted;
        closing.retire();
        advance(5s);
        EXPECT_EQ(steps, 2) << isCounted;
        EXPECT_EQ(ends, 0) << isCounted;
        EXPECT_FALSE(counted.isRunning() || measured.isRunning()) << isCounted;
    }
}
