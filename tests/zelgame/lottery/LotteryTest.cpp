/*
 * Drives the end wheel on two levels: the arithmetic of the spin alone, stepped frame by frame,
 * and the whole window in a running game that is fed server messages. The fixture offers eight
 * prizes, a tap asks the server for a roll, and the spin crawls on until the answer names a slot.
 * Once it has stopped, the client asks for the award, the prize flies and the window closes. A
 * roll has to be received after the offer it belongs to, since a result does not carry over to the
 * next wheel.
 */
#include <chrono>
#include <cmath>
#include <optional>

#include "core/base/EventBus.h"
#include "platform/engine/scene/Node.h"
#include "protocol/DupProtocol.h"
#include "support/InGame.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/lottery/LotteryController.h"
#include "zelgame/lottery/LotteryEvents.h"
#include "zelgame/lottery/model/LotteryModel.h"
#include "zelgame/lottery/model/WheelSpin.h"
#include "zelgame/lottery/view/LotteryView.h"

namespace {

using namespace std::chrono_literals;

constexpr double FRAME = 1.0 / 60;

/// A dungeon's end wheel: books, stones, pills, a purse and copper.
std::vector<DupRollEntry> eightPrizes() {
    return {{.item_tid = 2050001, .num = 3},  {.item_tid = 2060001, .num = 1}, {.item_tid = 2030001, .num = 5},
            {.item_tid = 1040001, .num = 1},  {.item_tid = 1060005, .num = 1}, {.item_tid = 2070001, .num = 1},
            {.item_tid = 10012, .num = 5000}, {.item_tid = 2190001, .num = 1}};
}

/// How far a node is turned on the screen: its own turn and those of the nodes that hold it.
float screenTurnOf(const engine::Node& node) {
    // Rotations add up along the chain of parents, so a child turned back by its parent's angle
    // comes out at 0 and stands upright.
    float degrees = 0;
    for (const engine::Node* each = &node; each != nullptr; each = each->getParent().get())
        degrees += each->getRotation();
    return degrees;
}

/// Frames until the spin ends, at most `limit`.
int spinUntilStopped(WheelSpin& spin, std::optional<int> slot, int limit = 10'000) {
    // Counting starts at 1, so a spin that ends in its first step gives 1. Running out of frames
    // returns the limit itself, which is why the caller asks isStopped afterwards.
    for (int frame = 1; frame <= limit; ++frame)
        if (spin.step(FRAME, slot)) return frame;
    return limit;
}

TEST(WheelSpin, TheStopIsTheStartOfTheSlotInTheNextFullTurn) {
    // Eight slots take 45 degrees each, so slot 3 starts at 90. The next full turn after 1000
    // starts at 1080, and 1080 + 90 gives 1170.
    EXPECT_EQ(WheelSpin::stopFor(1000, 3), 1170);
    EXPECT_EQ(WheelSpin::stopFor(1080, 1), 1440) << "a whole turn goes on a whole turn further";
    EXPECT_EQ(WheelSpin::slotAt(1170), 3);
    // 44.9 is still short of the 45 where slot 2 starts, while 360 wraps round to slot 1.
    EXPECT_EQ(WheelSpin::slotAt(44.9), 1);
    EXPECT_EQ(WheelSpin::slotAt(360), 1);
}

TEST(WheelSpin, ItSpeedsUpForASecondCrawlsAndStopsOnlyWithTheResult) {
    WheelSpin spin;
    EXPECT_FALSE(spin.step(FRAME, 5)) << "nothing before the tap";
    spin.start();
    for (int frame = 0; frame < 59; ++frame) spin.step(FRAME, std::nullopt);
    EXPECT_EQ(spin.getSpeed(), WheelSpin::TOP_SPEED);
    // The frames after the peak leave time to slow down to the crawl, with no slot given that
    // could set a stop.
    for (int frame = 0; frame < 200; ++frame) spin.step(FRAME, std::nullopt);
    EXPECT_EQ(spin.getSpeed(), WheelSpin::CRAWL_SPEED);
    EXPECT_FALSE(spin.isStopSet()) << "no result: it crawls on";
    // Read before the first step that carries a result, because the stop is worked out from this
    // angle and not from a later one.
    const double rotation = spin.getRotation();
    spinUntilStopped(spin, 6);
    EXPECT_TRUE(spin.isStopped());
    EXPECT_EQ(spin.getRotation(), WheelSpin::stopFor(rotation, 6)) << "from the rotation of the frame the result came";
    EXPECT_EQ(WheelSpin::slotAt(spin.getRotation()), 6);
    EXPECT_FALSE(spin.step(FRAME, 6)) << "stopped for good";
}

class Wheel : public InGame {
protected:
    void offer() {
        receive(SC_DUP_ROLL_LIST{.list = eightPrizes()});
        step();
    }
    void finishSpin() {
        // A view that is already gone counts as finished too, so the wait cannot hang on a window
        // that closed by itself.
        advanceUntil([] {
            const auto view = game().ui().findView<LotteryView>();
            return !view || view->spin().isStopped();
        });
    }
};

TEST_F(Wheel, ATapSpinsOnceAndThePrizeOfThisWheelFliesToTheBag) {
    Owner owner;
    int closings = 0;
    int arrows = 0;
    EventBus::get().addEventListener<Event::CloseLotteryView>(&owner, [&] { ++closings; });
    EventBus::get().addEventListener<Event::ShowArraw>(&owner, [&] { ++arrows; });
    offer();
    ASSERT_TRUE(isOpen<LotteryView>());
    EXPECT_FALSE(isVisible("btn_close"));
    inspect<LotteryView>("before");
    click("lottery");
    click("lottery");
    EXPECT_EQ(sent<CS_DUP_ROLL>().size(), 1U) << "one spin a wheel";
    advance(0.5s);
    inspect<LotteryView>("spinning");
    EXPECT_NEAR(std::fmod(screenTurnOf(widget("lottery")), 360.0F), 0, 0.01) << "and while it turns";
    receive(SC_DUP_ROLL{.slot = 3});
    finishSpin();
    ASSERT_EQ(sent<CS_DUP_ROLL_AWARD>().size(), 1U);
    EXPECT_EQ(WheelSpin::slotAt(view<LotteryView>().spin().getRotation()), 3);
    // Slot 3 starts a quarter turn round, so a pointer resting there is not at a whole turn.
    EXPECT_NE(std::fmod(widget("point").getRotation(), 360.0F), 0) << "the pointer rests on the third slot";
    EXPECT_NEAR(std::fmod(screenTurnOf(widget("lottery")), 360.0F), 0, 0.01)
        << "the spin button's caption stands upright wherever the pointer rests";
    inspect<LotteryView>("after");
    advance(2s);
    EXPECT_FALSE(isOpen<LotteryView>()) << "closed once the prize has flown";
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(arrows, 1);
    EXPECT_EQ(sent<CS_DUP_ROLL_AWARD>().size(), 1U);
}

TEST_F(Wheel, AnEarlierWheelsResultIsNeverUsedAndAnEmptyResultClosesAtOnce) {
    offer();
    click("lottery");
    receive(SC_DUP_ROLL{.slot = 2});
    finishSpin();
    advance(2s);
    clearSent();

    offer();
    click("lottery");
    // Ten seconds are far more than the run-up takes, so a leftover result would have set the stop
    // by now.
    advance(10s);
    const WheelSpin& spin = view<LotteryView>().spin();
    EXPECT_FALSE(spin.isStopSet()) << "the last wheel's slot 2 is not this wheel's";
    EXPECT_EQ(spin.getSpeed(), WheelSpin::CRAWL_SPEED);
    // Slot 0 means no prize: the window closes in the next step and no award is asked for.
    receive(SC_DUP_ROLL{.slot = 0});
    step();
    EXPECT_FALSE(isOpen<LotteryView>());
    EXPECT_TRUE(sent<CS_DUP_ROLL_AWARD>().empty());

    // With eight slots, 12 is out of range and is stored as 0, the same value an empty result has.
    receive(SC_DUP_ROLL{.slot = 12});
    takeWarnings();
    EXPECT_EQ(LotteryController::getModel().getLotteryResult(), 0) << "no slot: taken as none";
}

TEST_F(Wheel, ANewListRestartsTheOpenWheelAndItsCountdownClosesIt) {
    offer();
    // After 5.5 s five whole seconds of the thirty are gone; the half second does not count yet.
    advance(5.5s);
    EXPECT_EQ(view<LotteryView>().getSecondsLeft(), 25);
    click("lottery");
    advance(0.5s);
    offer();
    EXPECT_EQ(view<LotteryView>().getSecondsLeft(), 30);
    EXPECT_FALSE(view<LotteryView>().spin().isSpinning()) << "back to waiting";
    // A timer left over from the first offer would take off a second as well and show 28.
    advance(1s);
    EXPECT_EQ(view<LotteryView>().getSecondsLeft(), 29) << "one timer only";
    // Together with the second before, this makes up the thirty of the new countdown.
    advance(29s);
    EXPECT_FALSE(isOpen<LotteryView>());
    EXPECT_TRUE(sent<CS_DUP_ROLL_AWARD>().empty()) << "never stopped: nothing asked";
}

}  // namespace
