// The dungeon lobby played through the client over real sockets against the development server: from the HUD's
// dungeon button into an exp dungeon, fought by auto-battle to its pass, out to the run's result window, and from
// there into the next run.
#include <map>

#include "core/utils/Lang.h"
#include "devserver/topics/dup/Dungeons.h"
#include "live/support/Playing.h"
#include "platform/ui/bars/StarBar.h"
#include "texts/dupView.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"
#include "zelgame/charge/view/ChargeView.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupExpVo.h"
#include "zelgame/dup/model/vo/DupPressureVo.h"
#include "zelgame/dup/model/vo/DupStressVo.h"
#include "zelgame/dup/model/vo/DupVipVo.h"
#include "zelgame/dup/view/dupView/DupExpView.h"
#include "zelgame/dup/view/dupView/DupPressureView.h"
#include "zelgame/dup/view/dupView/DupPushView.h"
#include "zelgame/dup/view/dupView/DupView.h"
#include "zelgame/dup/view/dupView/DupVipView.h"
#include "zelgame/dup/view/resultView/DupExpSuccessView.h"
#include "zelgame/dup/view/resultView/DupPressureRankView.h"
#include "zelgame/dup/view/resultView/DupStressSuccessView.h"
#include "zelgame/dup/view/resultView/DupSuccessView.h"
#include "zelgame/dup/view/trace/DupStressTraceView.h"
#include "zelgame/dup/view/traceView/DupExpTraceView.h"
#include "zelgame/dup/view/traceView/DupPushTraceView.h"
#include "zelgame/dup/view/traceView/DupVipTraceView.h"
#include "zelgame/funcOpen/view/FuncOpenView.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/lottery/LotteryController.h"
#include "zelgame/lottery/model/LotteryModel.h"
#include "zelgame/lottery/view/LotteryView.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

namespace {

using namespace std::chrono_literals;

class DungeonLobbyPlay : public AgainstServer {
protected:
    static constexpr int VILLAGE = 101;
    // At level 35 the page chooses the level-30 exp dungeon, on map 2005.
    static constexpr int EXP_DUNGEON = 6003;
    static constexpr int EXP_MAP = 2005;
    static constexpr int MOST_FIGHT_SECONDS = 300;

    explicit DungeonLobbyPlay(int bots = 0) : AgainstServer(Link::Sockets, {.bots = bots}) {}

    static bool isReadyOn(int mapId) {
        return MainPlayData::get().mapId == mapId && !MainPlayerStateUtil::getPlayerIsChangingMap();
    }
    static int vipStateOf(int dupId) {
        const auto vip = DupMainController::getModel().getDupVoAs<DupVipVo>(DupDefine::VipType);
        const auto entry = vip ? vip->getDupInfo(dupId) : nullptr;
        return entry ? entry->state : -1;
    }
    /// Waits out the greeting of a function that a run's experience opened, and its icon's flight.
    void letFunctionsLand() {
        advanceUntil([this] { return !isOpen<FuncOpenView>(); });
        advance(3s);
    }
    static Ptr<DupStressVo> stress() {
        return DupMainController::getModel().getDupVoAs<DupStressVo>(DupDefine::StressType);
    }
    static Ptr<DupExpVo> exp() { return DupMainController::getModel().getDupVoAs<DupExpVo>(DupDefine::ExpType); }

    // The VIP page's first dungeon, which VIP 1 opens at level 35, and its map.
    static constexpr int BRONZE = 3101;
    static constexpr int BRONZE_MAP = 2008;
    static constexpr int VIP_ENTERABLE = 1;

    /// From the village at VIP 1, through the lobby's VIP page into the bronze dungeon, its trace panel open.
    void challengeTheBronzeDungeon() {
        advanceUntil([] { return isReadyOn(VILLAGE); });
        gm("level 35");
        gm("vip 1");
        click("btnDup");
        advanceUntil([this] { return isOpen<DupView>(); });
        click("lvTabs/2");
        advanceUntil([] { return vipStateOf(BRONZE) == VIP_ENTERABLE; });
        ASSERT_TRUE(isOpen<DupVipView>());
        click("PagedGridView_84/0/challenge");
        advanceUntil([this] { return isReadyOn(BRONZE_MAP) && isOpen<DupVipTraceView>(); });
    }
};

TEST_F(DungeonLobbyPlay, AnExpDungeonChosenInTheLobbyIsFoughtToItsPassAndSummedUpAfterLeaving) {
    advanceUntil([] { return isReadyOn(VILLAGE); });
    gm("level 36");  // past the guides of the functions that open up to level 36
    click("btnDup");
    advanceUntil([this] { return isOpen<DupExpView>(); });
    advanceUntil([] { return exp() && exp()->_total_times > 0; });
    EXPECT_EQ(view<DupExpView>().getSelectedPosition(), 2);
    click("btnChallenge");
    advanceUntil([this] { return isReadyOn(EXP_MAP) && isOpen<DupExpTraceView>(); });
    EXPECT_FALSE(isOpen<DupView>()) << "the lobby closes on the way in";
    EXPECT_EQ(DupMainController::getModel().getEnterDupId(), EXP_DUNGEON);

    // Three waves take longer than one wait allows; the pass takes the player out at once.
    const auto isSummedUp = [this] { return isReadyOn(VILLAGE) && isOpen<DupExpSuccessView>(); };
    for (int second = 0; second < MOST_FIGHT_SECONDS && !isSummedUp(); ++second) advance(1s);
    ASSERT_TRUE(isSummedUp());
    EXPECT_EQ(exp()->_dupId, EXP_DUNGEON);
    EXPECT_GT(exp()->_totalExp, 0);
    EXPECT_EQ(exp()->_remain_times, 1) << "one of two runs used";
    EXPECT_TRUE(showsText("剩余次数：1"));
    // The run's experience may open a function, whose greeting stands in front for a while.
    letFunctionsLand();
    click("btnFight");
    advanceUntil([this] { return isReadyOn(EXP_MAP) && isOpen<DupExpTraceView>(); });
    EXPECT_FALSE(isOpen<DupExpSuccessView>());
}

TEST_F(DungeonLobbyPlay, WithTheDaysRunsUsedAnExpRunComesInOnTheTimeLeftAndEndsWithIt) {
    // Too short for the run's waves, which the player fights on his own.
    constexpr int TIME_LEFT = 8;
    constexpr int EXP_RUNS_A_DAY = 2;
    advanceUntil([] { return isReadyOn(VILLAGE); });
    gm("level 36");
    // The day's two runs are used, and all but the last seconds of its time.
    dev::DupSaves saves = server.topic<dev::Dungeons>().savesOf(*session().character);
    const int kind = dev::DupSaves::kindKey(DupDefine::ExpType);
    for (int run = 0; run < EXP_RUNS_A_DAY; ++run) saves.countRun(kind);
    server.topic<dev::Dungeons>().sendPanels(session());
    advanceUntil([] { return exp() && exp()->_remain_times == EXP_RUNS_A_DAY; });
    const int secondsLeft = exp()->_remain_time;
    saves.daily(kind, "seconds") += secondsLeft - TIME_LEFT;
    server.topic<dev::Dungeons>().sendPanels(session());
    advanceUntil([] { return exp()->_remain_time == TIME_LEFT; });

    click("btnDup");
    advanceUntil([this] { return isOpen<DupExpView>(); });
    click("btnChallenge");
    advanceUntil([this] { return isReadyOn(EXP_MAP) && isOpen<DupExpTraceView>(); });
    EXPECT_LE(DupMainController::getModel().getDupTraceVo().getEndTime() - server.wholeNow(), TIME_LEFT + 3)
        << "the run ends with the day's time";

    advanceUntil([] { return game().ui().isOpened("DupFailView"); });
    click("exit");
    advanceUntil([] { return isReadyOn(VILLAGE); });
    advanceUntil([] { return exp()->_remain_time == 0; });
    click("btnDup");
    advanceUntil([this] { return isOpen<DupExpView>(); });
    click("btnChallenge");
    EXPECT_TRUE(showsText(lang(text::ExpNothingLeft))) << "neither a run nor time is left";
}

TEST_F(DungeonLobbyPlay, AnExpDungeonsWheelComesOnceItsPlayerIsOutAndPaysItsPrizeOnce) {
    constexpr int SUNSET = 6002, SUNSET_MAP = 2004;
    advanceUntil([] { return isReadyOn(VILLAGE); });
    gm("level 36");
    gm("wheelseed 7");
    click("btnDup");
    advanceUntil([this] { return isOpen<DupExpView>(); });
    advanceUntil([] { return exp() && exp()->_total_times > 0; });
    click("leftArrow");
    advance(1s);  // the row slides to the page
    click("btnChallenge");
    advanceUntil([] { return isReadyOn(SUNSET_MAP); });
    ASSERT_EQ(DupMainController::getModel().getEnterDupId(), SUNSET);

    // The pass takes the player out at once; the wheel waits for him there, over the run's result.
    const auto isOut = [this] { return isReadyOn(VILLAGE) && isOpen<DupExpSuccessView>(); };
    for (int second = 0; second < MOST_FIGHT_SECONDS && !isOut(); ++second) advance(1s);
    ASSERT_TRUE(isOut());
    advanceUntil([this] { return isOpen<LotteryView>(); });
    advance(1s);
    ASSERT_TRUE(isOpen<LotteryView>()) << "nothing closes it outside the dungeon";
    inspect<LotteryView>("exp-dungeon");
    letFunctionsLand();

    const auto& lottery = LotteryController::getModel();
    const auto held = [](int tid) { return BagModel::get().getCntByItemTId(tid); };
    std::map<int, std::int64_t> before;
    for (const DupRollEntry& prize : lottery.getLotteryAwardList()) before[prize.item_tid] = held(prize.item_tid);
    click("lottery");
    advanceUntil([this] { return !isOpen<LotteryView>(); });
    const int slot = lottery.getLotteryResult().value_or(0);
    ASSERT_GT(slot, 0);
    const DupRollEntry& prize = lottery.getLotteryAwardList().at(slot - 1);
    advanceUntil([&] { return held(prize.item_tid) == before[prize.item_tid] + prize.num; });
    advance(3s);
    EXPECT_EQ(held(prize.item_tid), before[prize.item_tid] + prize.num) << "paid once, for slot " << slot;
}

TEST_F(DungeonLobbyPlay, AVipDungeonIsChallengedThenResetAfterTheRechargeOfferAndSweptFromItsPage) {
    constexpr int SPENT = 2, SWEEPABLE = 3, SPENT_AFTER_RESET = 4;
    ASSERT_NO_FATAL_FAILURE(challengeTheBronzeDungeon());

    const auto isPassed = [] { return DupMainController::getModel().getDupVo(DupDefine::VipType)->getIsPass(); };
    for (int second = 0; second < MOST_FIGHT_SECONDS && !isPassed(); ++second) advance(1s);
    ASSERT_TRUE(isPassed());
    // Out by the trace panel. With nothing left to challenge, taking the result's awards leads nowhere else.
    click("btnQuit");
    advanceUntil([this] { return isReadyOn(VILLAGE) && isOpen<DupSuccessView>(); });
    inspect<DupSuccessView>("vip");
    click("btnReceive");
    advanceUntil([] { return vipStateOf(BRONZE) == SPENT; });
    EXPECT_FALSE(isOpen<DupView>());
    letFunctionsLand();
    click("btnDup");
    advanceUntil([this] { return isOpen<DupView>(); });
    click("lvTabs/2");

    // Without the gold for it, the reset offers the recharge window.
    click("PagedGridView_84/0/btnReset");
    click("btn_sure");
    advanceUntil([] { return game().ui().isOpened<ChargeView>(); });
    game().ui().close<ChargeView>();
    gm("gold 10000");
    advanceUntil([] { return MainPlayData::get().getGold() >= 10000; });
    click("PagedGridView_84/0/btnReset");
    click("btn_sure");
    advanceUntil([] { return vipStateOf(BRONZE) == SWEEPABLE; });
    click("PagedGridView_84/0/btnSweep");
    advanceUntil([this] { return isOpen<DupSuccessView>(); });
    letMessagesPass();
    inspect<DupSuccessView>("sweep");
    click("btnReceive");
    advanceUntil([] { return vipStateOf(BRONZE) == SPENT_AFTER_RESET; });
    EXPECT_TRUE(isOpen<DupVipView>());
}

// The advance run's last stage asks for its report twice, with the pass and with the trace that counts it; the
// second answer finds the result window counting and leaves its count as it stands.
TEST_F(DungeonLobbyPlay, AnAdvanceRunsResultLeavesTheDungeonTenSecondsAfterItOpens) {
    constexpr int ADVANCE_MAP = 2012;
    advanceUntil([] { return isReadyOn(VILLAGE); });
    gm("level 40");
    DupMainController::get().openEnter(DupDefine::PushType);
    advanceUntil([this] { return isOpen<DupPushView>(); });
    click("btnStart");
    advanceUntil([this] { return isReadyOn(ADVANCE_MAP) && isOpen<DupPushTraceView>(); });
    constexpr int TENTHS = 10;
    for (int tenth = 0; tenth < MOST_FIGHT_SECONDS * TENTHS && !isOpen<DupSuccessView>(); ++tenth) advance(0.1s);
    ASSERT_TRUE(isOpen<DupSuccessView>());
    advance(9.5s);
    EXPECT_TRUE(isOpen<DupSuccessView>());
    EXPECT_EQ(textOf("lblTime"), "(1秒)");
    advance(1s);
    EXPECT_FALSE(isOpen<DupSuccessView>());
    advanceUntil([] { return isReadyOn(VILLAGE); });
}

TEST_F(DungeonLobbyPlay, AVipDungeonsTraceShowsAsItsRunBeginsAndItsQuitAsksBeforeThePass) {
    ASSERT_NO_FATAL_FAILURE(challengeTheBronzeDungeon());

    // The panel waits for a trace after its opening: the one the run's begin brings, long before its boss falls.
    constexpr int LONGEST_TENTHS = 50;
    for (int tenth = 0; tenth < LONGEST_TENTHS && !isVisible("btnQuit"); ++tenth) advance(0.1s);
    ASSERT_TRUE(isVisible("btnQuit"));
    EXPECT_FALSE(DupMainController::getModel().getDupVo(DupDefine::VipType)->getIsPass());
    EXPECT_NE(textOf("PassContent01").find("铜甲力士"), std::string::npos)
        << textOf("PassContent01") << ": the guard that the vault's card shows";
    click("btnQuit");
    click("btn_sure");
    advanceUntil([] { return isReadyOn(VILLAGE); });
}

TEST_F(DungeonLobbyPlay, ARechargeThatReachesAVipLevelOpensItsDungeonOnThePageAtOnce) {
    constexpr int SILVER = 3102;
    constexpr int LOCKED = 0;
    advanceUntil([] { return isReadyOn(VILLAGE); });
    gm("level 35");
    click("btnDup");
    advanceUntil([this] { return isOpen<DupView>(); });
    click("lvTabs/2");
    advanceUntil([] { return vipStateOf(BRONZE) == LOCKED; });
    EXPECT_FALSE(isVisible("PagedGridView_84/0/challenge"));

    // The first recharge's VIP experience reaches VIP 1 while the page stands open.
    gm("pay 60");
    advanceUntil([] { return vipStateOf(BRONZE) == VIP_ENTERABLE; });
    EXPECT_TRUE(isVisible("PagedGridView_84/0/challenge"));
    EXPECT_EQ(vipStateOf(SILVER), LOCKED) << "VIP 3's stays shut";
}

TEST_F(DungeonLobbyPlay, ABossIsBeatenFromTheBossButtonForStarsThatItsCardShowsAfterwards) {
    constexpr int FIRST_BOSS = 1001, BOSS_MAP = 2201;
    advanceUntil([] { return isReadyOn(VILLAGE); });
    gm("level 55");
    letFunctionsLand();
    click("btnBoss");
    advanceUntil([this] { return isOpen<BossFamilyMainView>(); });
    advanceUntil([] { return stress()->getTotalTimes() > 0; });
    const int challenges = stress()->getRemainTimes();
    click("btnStart");
    advanceUntil([this] { return isReadyOn(BOSS_MAP) && isOpen<DupStressTraceView>(); });
    EXPECT_FALSE(isOpen<BossFamilyMainView>()) << "it closes on the way in";
    EXPECT_EQ(DupMainController::getModel().getEnterDupId(), FIRST_BOSS);

    for (int second = 0; second < MOST_FIGHT_SECONDS && !stress()->getIsPass(); ++second) advance(1s);
    ASSERT_TRUE(stress()->getIsPass());
    advance(3s);
    click("btnQuit");
    advanceUntil([this] { return isOpen<DupStressSuccessView>(); });
    advance(2s);
    EXPECT_GT(widget<zel::StarBar>("wt2/spbStar").getValue(), 0) << "stars for the time it took";
    EXPECT_EQ(stress()->getRemainTimes(), challenges - 1);
    click("btnClose");
    advanceUntil([] { return stress()->getDupStar(FIRST_BOSS) > 0; });
    letFunctionsLand();
    click("btnBoss");
    advanceUntil([this] { return isOpen<BossFamilyMainView>(); });
    EXPECT_TRUE(isVisible("dupChapterPage/1/spbStars"));
}

class TowerRankingPlay : public DungeonLobbyPlay {
protected:
    TowerRankingPlay() : DungeonLobbyPlay(BOTS) {}
    static constexpr int BOTS = 6;
};

TEST_F(TowerRankingPlay, TheRankingListsTheClimbersByFloorAndShowsTheChosenOnesLook) {
    advanceUntil([] { return isReadyOn(VILLAGE); });
    gm("level 60");
    click("btnDup");
    advanceUntil([this] { return isOpen<DupView>(); });
    click("lvTabs/1");
    advanceUntil([this] { return isOpen<DupPressureView>(); });
    click("btnRank");
    advanceUntil([this] { return isOpen<DupPressureRankView>(); });
    const auto tower = DupMainController::getModel().getDupVoAs<DupPressureVo>(DupDefine::PressureType);
    const auto& list = tower->getRankList();
    ASSERT_FALSE(list.empty()) << "the bots have climbed";
    EXPECT_TRUE(std::ranges::is_sorted(list, std::ranges::greater{}, &DupTowerRankEntry::value));
    EXPECT_TRUE(showsText("未上榜")) << "the player has climbed nothing";
    advanceUntil([this, &list] { return textOf("labName") == list.front().player_name; });
    if (list.size() > 1) {
        click("lvRank/1");
        advanceUntil([this, &list] { return textOf("labName") == list[1].player_name; });
    }
}

}  // namespace
