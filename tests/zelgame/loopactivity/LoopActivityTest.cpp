/*
 * Feeds cycle and state messages to the loop activity controller and checks what it then reports:
 * loop, round, day number, the state of each listed kind, and the pictures chosen from them. A
 * cycle message comes first and a state list follows where a test needs one. Assertions come
 * straight after each message, so they rely on it being handled before receive returns. The
 * controller and the game data are reached through get(), so the tests act on shared state rather
 * than on objects of their own.
 */
#include "core/utils/Time.h"
#include "protocol/LoopActivityProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/global/GameData.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/LoopActivityEvents.h"
#include "zelgame/loopactivity/model/LoopActivityModel.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"

namespace {

using namespace LoopActivityDefine;

class LoopCycles : public InGame {
protected:
    static LoopActivityController& cycle() { return LoopActivityController::get(); }

    // The round is fixed at 7, the value the round assertion later reads back.
    void startCycle(int loop, std::int64_t start, std::int64_t end) {
        receive(SC_CYCLE_ACTIVITY_INFO{.loop = loop, .round = 7, .startTime = start, .endTime = end});
    }
    void states(std::vector<LoopActivityStateInfo> list) { receive(SC_CYCLE_ACTIVITY_STATE{.list = std::move(list)}); }
    static std::int64_t now() { return GameData::get().getServerTime(); }
    // Shifts the offset by the gap between the wanted time and the current server time. Since
    // now() already reflects earlier shifts, repeated calls don't add up.
    static void setServerTime(std::int64_t time) { GameData::get().serverTimeOffset += time - now(); }
};

TEST_F(LoopCycles, BeforeAnyCycleNothingIsOpenEverythingHasEndedAndTheRankPictureIsTheDungeons) {
    EXPECT_FALSE(cycle().checkIsOpen(TypeLimitDup));
    EXPECT_TRUE(cycle().checkIsEnd(TypeLimitDup));
    EXPECT_EQ(cycle().getDayNum(), 0);
    EXPECT_EQ(cycle().getEndTime(), 0);
    EXPECT_EQ(getCurNeedShowIcon(ClassRank), "img_HudLimitedDupRank.png");
    EXPECT_EQ(getCurNeedShowIcon(ClassCele), "");
    EXPECT_EQ(getCurMergedIcon(), "img_serverMergerRank.png");
}

TEST_F(LoopCycles, TheLoopComesBeforeTheRoundAndStatesSayWhatIsOpenClearingOrEnded) {
    // Both listeners must exist before the first message, because the counts below run over the
    // whole test.
    Heard<Event::LoopActivityInfoUpdate> infos;
    Heard<Event::LoopActivityStateUpdate> stateUpdates;
    startCycle(LoopTwo, now() - 100, now() + 1000);
    EXPECT_EQ(cycle().getLoopNum(), LoopTwo);
    EXPECT_EQ(cycle().getRoundNum(), 7);
    EXPECT_EQ(infos.size(), 1U);
    EXPECT_TRUE(stateUpdates.empty());

    // Each entry holds kind, state and calc time; the 55 comes back through getActivityCalcTime.
    states({{TypeLimitDup, StateOpen, 0},
            {TypeDupRank, StateClearing, 55},
            {TypeFightRank, StateOpen, 0},
            {TypeGirlDup, StateEnd, 0}});
    EXPECT_EQ(stateUpdates.size(), 1U);
    EXPECT_TRUE(cycle().checkIsOpen(TypeLimitDup));
    // A clearing kind still counts as open, so checkIsOpen alone can't tell the two states apart.
    EXPECT_TRUE(cycle().checkIsOpen(TypeDupRank));
    EXPECT_TRUE(cycle().checkIsClearing(TypeDupRank));
    EXPECT_EQ(cycle().getActivityCalcTime(TypeDupRank), 55);
    EXPECT_TRUE(cycle().checkIsEnd(TypeGirlDup));
    EXPECT_FALSE(cycle().checkIsOpen(TypeGirlDup));
    // A kind left out of the list is neither open, clearing nor ended.
    EXPECT_FALSE(cycle().checkIsOpen(TypeGuildDup));
    EXPECT_FALSE(cycle().checkIsClearing(TypeGuildDup));
    EXPECT_FALSE(cycle().checkIsEnd(TypeGuildDup));
    EXPECT_EQ(getCurNeedShowIcon(ClassRank), "img_HudLimitedDupRank.png");  // kind 3 before kind 10
    EXPECT_EQ(getCurNeedShowIcon(ClassCele), "img_HudGuardianCelebrate.png");
    EXPECT_EQ(getCurMergedIcon(), "img_hudGuardia.png");

    // A new list replaces the old one: TypeDupRank is gone, so the rank picture passes to
    // TypeFightRank.
    states({{TypeFightRank, StateOpen, 0}});
    EXPECT_EQ(getCurNeedShowIcon(ClassRank), "img_hudPowerRiseRank.png");

    startCycle(LoopNone, 0, 0);
    EXPECT_EQ(infos.size(), 2U);
    // Two lists plus the change to LoopNone make three; starting LoopTwo raised no state update.
    EXPECT_EQ(stateUpdates.size(), 3U);
    EXPECT_FALSE(cycle().checkIsOpen(TypeFightRank));
    EXPECT_TRUE(cycle().checkIsEnd(TypeFightRank));
    EXPECT_EQ(getCurMergedIcon(), "img_serverMergerRank.png");
}

TEST_F(LoopCycles, ALoopNumberOutsideTheTableShowsNoPicture) {
    // Unlike LoopNone, which still yields a merged picture, 5 gives an empty name.
    startCycle(5, now(), now() + 10);
    EXPECT_EQ(getCurNeedShowIcon(ClassCele), "");
    EXPECT_EQ(getCurMergedIcon(), "");
    EXPECT_EQ(getCurNeedShowIcon(ClassDup), "");
}

TEST_F(LoopCycles, TheDayOfTheCycleCountsCalendarDaysFromItsStart) {
    const std::int64_t midnight = Time::getZeroTime(now());
    startCycle(LoopOne, midnight + 10 * Time::HOUR, midnight + 5 * Time::DAY);
    struct Case {
        std::int64_t at;
        int day;
    };
    // With a 10:00 start, one minute earlier is day 0 and the start itself is day 1. The following
    // midnight exactly is still day 1, and day 2 begins one second later, well before 24 hours
    // have passed.
    for (const Case& each : {Case{midnight + 10 * Time::HOUR - 60, 0}, Case{midnight + 10 * Time::HOUR, 1},
                             Case{midnight + Time::DAY, 1}, Case{midnight + Time::DAY + 1, 2}}) {
        setServerTime(each.at);
        EXPECT_EQ(cycle().getDayNum(), each.day) << each.at - midnight;
    }

    // A cycle that starts at midnight is on its first day from its first second.
    startCycle(LoopOne, midnight, midnight + 5 * Time::DAY);
    setServerTime(midnight);
    EXPECT_EQ(cycle().getDayNum(), 1);
}

TEST_F(LoopCycles, AReturnToLoginForgetsTheCycle) {
    startCycle(LoopThree, now(), now() + 100);
    states({{TypeAccPay, StateOpen, 0}});
    // Clears both the cycle and its state list, so nothing carries over into the next login.
    cycle().backLogin();
    EXPECT_EQ(cycle().getLoopNum(), 0);
    EXPECT_FALSE(cycle().checkIsOpen(TypeAccPay));
    EXPECT_EQ(cycle().getStartTime(), 0);
}

}  // namespace
