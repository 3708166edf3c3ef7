// The sweeps, from the HUD: what a player cleared one day, the tower's floor, a VIP dungeon and the limit dungeon's
// stage, is swept from its page the next day without a fight, the VIP dungeon once more after its reset; and the
// tower's ranking and fame titles from its page.
#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/dup/model/vo/DupLimitVo.h"
#include "zelgame/dup/model/vo/DupPressureVo.h"
#include "zelgame/dup/model/vo/DupVipVo.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

namespace {

/// The first VIP dungeon, of VIP level 1, and the states of its page.
constexpr int FIRST_VIP_DUNGEON = 3101;
constexpr int VIP_SPENT = 2, VIP_SWEEPABLE = 3, VIP_SPENT_AFTER_RESET = 4;
/// The limit dungeon's sweeps of a day: the first is free, the second costs gold.
constexpr int LIMIT_SWEEPS_A_DAY = 2;

DupModel& dungeons() {
    return DupMainController::getModel();
}

bool isDupPassed(int dupType) {
    const auto run = dungeons().getDupVo(dupType);
    return run && run->getIsPass();
}

int vipStateOf(int dupId) {
    const auto vip = dungeons().getDupVoAs<DupVipVo>(DupDefine::VipType);
    const auto entry = vip ? vip->getDupInfo(dupId) : nullptr;
    return entry ? entry->state : -1;
}

DupLimitVo& limit() {
    return *dungeons().getDupVoAs<DupLimitVo>(DupDefine::LimitType);
}

DupPressureVo& tower() {
    return *dungeons().getDupVoAs<DupPressureVo>(DupDefine::PressureType);
}

class PlayThroughSweeps : public PlayThrough {
protected:
    void openLobbyTab(std::string_view page) {
        tapHud("btnDup");
        waitFor("DupView");
        tapTab(page);
        advance(0.5s);
    }
    void openLimit() {
        tapHud("btnDupLimit");
        waitFor("DupLimitView");
        advance(0.6s);
    }
    /// From the VIP page, sweeps its first dungeon and takes the awards.
    void sweepVip() {
        click("PagedGridView_84/0/btnSweep");
        waitFor("DupSuccessView");
        click("btnReceive");
        // The lobby comes back on the VIP page.
        waitFor("DupVipView");
        advance(0.5s);
    }
    /// Sweeps the limit dungeon's passed stages from its page, and takes its result away.
    void sweepLimit() {
        const int before = limit()._sweepTimes;
        openLimit();
        click("btn3");
        // A sweep that costs gold is asked about first.
        advance(0.5s);
        clickIfReachable("btn_sure");
        waitFor("DupLimitSuccessView");
        awaitThat("the sweep counted", [before] { return limit()._sweepTimes == before - 1; });
        backToHud();
    }
};

}  // namespace

TEST_F(PlayThroughSweeps, WhatWasClearedOneDayIsSweptFromItsPageTheNext) {
    gm("level 60");
    gm("vip 1");
    gm("gold 1000");
    // Past the first week, whose buttons would fold the line, with the cycle's limit dungeon open.
    gm("openday 9");
    gm("cycle 1");
    gm("clocknext");
    gm("dupreset");
    awaitThat("the limit dungeon's button", [this] { return isVisible("btnDupLimit"); });
    playWhatComes();

    // The first day: each is fought to its pass. The tower's first floor shows what its first pass pays.
    openLobbyTab("DupPressureView");
    click("lvTower/1/wtStage1");
    waitFor("DupPressurePreView");
    EXPECT_EQ(textOf("labTitle"), "首通奖励");
    EXPECT_TRUE(isVisible("lvItems/0"));
    tap({1200, 40});
    awaitThat("the preview put away", [] { return !game().ui().isOpened("DupPressurePreView"); });
    click("btnFight");
    waitFor("DupPressureTraceView");
    awaitFight("the tower floor's pass", [] { return isDupPassed(DupDefine::PressureType); });
    waitFor("DupPressureSuccessView");
    EXPECT_EQ(textOf("labTopic"), "首通奖励") << "the floor's first pass";
    // Below the top floor, the leave button beside the one that goes on.
    leaveDungeon("btnLeave2");

    openLobbyTab("DupVipView");
    click("PagedGridView_84/0/challenge");
    waitFor("DupVipTraceView");
    awaitFight("the VIP dungeon's pass", [] { return isDupPassed(DupDefine::VipType); });
    leaveDungeon();
    awaitThat("the VIP dungeon spent", [] { return vipStateOf(FIRST_VIP_DUNGEON) == VIP_SPENT; });

    passLimitStage();
    // The day's two sweeps of the passed stage, the second for gold.
    awaitThat("the day's sweeps", [] { return limit()._sweepTimes == LIMIT_SWEEPS_A_DAY; });
    sweepLimit();
    const std::int64_t gold = MainPlayData::get().getGold();
    sweepLimit();
    EXPECT_LT(MainPlayData::get().getGold(), gold) << "the second sweep of the day is paid";
    EXPECT_EQ(limit()._sweepTimes, 0);

    // The next day: the tower, the VIP dungeon and the stage are swept.
    gm("newday");
    awaitThat("the tower's new day", [] { return tower().isCanSweep(); });
    awaitThat("the VIP dungeon sweepable", [] { return vipStateOf(FIRST_VIP_DUNGEON) == VIP_SWEEPABLE; });
    awaitThat("the limit's sweeps back", [] { return limit()._sweepTimes == LIMIT_SWEEPS_A_DAY; });
    EXPECT_EQ(limit()._sweepGold, 0) << "the day's first sweep is free again";
    backToHud();

    openLobbyTab("DupPressureView");
    click("btnSweep");
    waitFor("DupPressureSuccessView");
    EXPECT_EQ(tower().getSweepMaxDupId(), tower().getPassDupId()) << "swept up to the highest floor passed";
    EXPECT_FALSE(MapTypeUtil::isInDup()) << "a sweep fights nothing";
    game().ui().close("DupPressureSuccessView");
    advance(0.5s);
    // The tower page's ranking lists the player among the climbers; its fame titles open beside.
    click("btnRank");
    waitFor("DupPressureRankView");
    awaitThat("the climbers", [] { return !tower().getRankList().empty(); });
    backToHud();
    openLobbyTab("DupPressureView");
    click("btnFame");
    waitFor("DupPressureFameView");
    backToHud();

    openLobbyTab("DupVipView");
    sweepVip();
    awaitThat("the VIP dungeon spent again", [] { return vipStateOf(FIRST_VIP_DUNGEON) == VIP_SPENT; });
    // The day's one reset is bought for gold, and the dungeon is swept once more.
    const std::int64_t beforeReset = MainPlayData::get().getGold();
    click("PagedGridView_84/0/btnReset");
    click("btn_sure");
    awaitThat("the reset", [] { return vipStateOf(FIRST_VIP_DUNGEON) == VIP_SWEEPABLE; });
    EXPECT_LT(MainPlayData::get().getGold(), beforeReset);
    sweepVip();
    awaitThat("the VIP dungeon spent after its reset",
              [] { return vipStateOf(FIRST_VIP_DUNGEON) == VIP_SPENT_AFTER_RESET; });
    backToHud();

    const std::int64_t goldBefore = MainPlayData::get().getGold();
    sweepLimit();
    EXPECT_EQ(MainPlayData::get().getGold(), goldBefore) << "the first sweep of the new day is free";
}
