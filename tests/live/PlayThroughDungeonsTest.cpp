// The dungeons from the HUD: each kind entered from its lobby, its button, its giver or its gate, fought to its pass,
// and left for its result; the field boss's drops and rank awards, looked at from its trace; and the exp run's bonus
// pill, bought from its trace panel.
#include <algorithm>
#include <string_view>

#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "platform/ui/scroll/ListView.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupBaseVo.h"
#include "zelgame/dup/model/vo/DupExtraterritorialBossVo.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/extraterritorialWar/ExtraterritorialWarController.h"
#include "zelgame/extraterritorialWar/model/ExtraterritorialWarModel.h"
#include "zelgame/extraterritorialWar/model/vo/ExtraterritorialTaskVo.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guide/GuideController.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskModel.h"

namespace {

constexpr int VILLAGE = 101;
/// The bounty that sends the player into the bandits' den.
constexpr int DEN_BOUNTY = 50002;
/// The branch task that the story's chain ends with: its teller leads into the boss cave's guide dungeon.
constexpr int BOSS_CAVE_TALE = 30004;

bool isPassed(int dupType) {
    const auto run = DupMainController::getModel().getDupVo(dupType);
    return run && run->getIsPass();
}

DupMultiVo& multiRoom() {
    return *DupMainController::getModel().getDupVoAs<DupMultiVo>(DupDefine::MultiType);
}

constexpr int DUNGEONS_FIELD_MAP = 9101;
constexpr int FIELD_BOSS_MAP = 9102;
constexpr int FIELD_BOSS_TICKET = 34010001;
/// The field boss's difficulties.
constexpr int HARDEST_FIELD_BOSS = 4;

/// The waves before the final boss fall within this long.
constexpr int FINAL_WAVE_SECONDS = 600;

const ExtraterritorialBossVo& fieldBosses() {
    return ExtraterritorialWarController::getModel().getBossVo();
}

const DupExtraterritorialBossVo& fieldBoss() {
    return *DupMainController::getModel().getDupVoAs<DupExtraterritorialBossVo>(DupDefine::ExtraterritorialBoss);
}

const ExtraterritorialTaskVo& fieldActivity() {
    return ExtraterritorialWarController::getModel().getTaskVo();
}

bool isFieldTaskDone(int taskId) {
    if (TaskController::get().isTaskSubmit(taskId)) return true;
    const auto tasks = TaskController::get().getExtraterritoriaTask();
    const auto task = std::ranges::find(tasks, taskId, &TaskRecord::task_id);
    return task != tasks.end() && task->is_finish != 0;
}

class PlayThroughTheField : public PlayThrough {
protected:
    /// From the HUD's field button into the field, with the trace's dungeon page in front.
    void enterTheField() {
        tapHud("btnExtraterritorialWar");
        waitFor("ExtraterritorialWarMainView");
        click("btnGoto");
        waitForMap(DUNGEONS_FIELD_MAP);
        waitFor("ExtraterritorialTaskTraceView");
        click("btnDupTab");
        advance(0.5s);
    }
};

}  // namespace

TEST_F(PlayThrough, EachKindOfDungeonIsEnteredFromItsLobbyFoughtToItsPassAndLeft) {
    // The lobby's kinds open by the level, and the VIP dungeons by the first recharge's VIP level.
    gm("level 60");
    gm("vip 1");
    gm("dupreset");
    playWhatComes();

    enterExpDungeon();
    // The exp dungeon's pass takes the player out at once, to its summary.
    awaitFight("the exp dungeon's summary",
               [] { return MainPlayData::get().mapId == VILLAGE && game().ui().isOpened("DupExpSuccessView"); });
    backToHud();

    tapHud("btnDup");
    tapTab("DupPressureView");
    click("btnFight");
    waitFor("DupPressureTraceView");
    awaitFight("the tower floor's pass", [] { return isPassed(DupDefine::PressureType); });
    leaveDungeon();

    tapHud("btnDup");
    tapTab("DupVipView");
    click("PagedGridView_84/0/challenge");
    waitFor("DupVipTraceView");
    awaitFight("the VIP dungeon's pass", [] { return isPassed(DupDefine::VipType); });
    leaveDungeon();

    tapHud("btnBoss");
    waitFor("StressDupView");
    click("btnStart");
    waitFor("DupStressTraceView");
    awaitFight("the boss's fall", [] { return isPassed(DupDefine::StressType); });
    leaveDungeon();
}

TEST_F(PlayThrough, AQuickJoinedRoomThatIdlePlayersFillClearsAMultiPlayerDungeon) {
    gm("level 40");
    // A room takes only idle players of its dungeon's level.
    raiseBots(40);
    playWhatComes();
    tapHud("btnBoss");
    tapTab("DupMultiPlayerView");
    click("btnQuickJoin");
    // With no room waiting, the join opens one, which the idle players of the town fill, and which starts by itself.
    awaitThat("the full room", [] { return multiRoom().checkInTeam() && multiRoom().isFull(); });
    awaitThat("the room's dungeon", [this] { return MapTypeUtil::isInDup() && isInGame(); });
    waitFor("DupMultiTraceView");
    awaitFight("the room's pass", [] { return multiRoom().getIsPass(); });
    leaveDungeon();
}

TEST_F(PlayThrough, TheAdvanceDungeonIsFoughtFromThePetListToItsResult) {
    // With no second companion to merge, the merge's pet list points at where one is found: the advance dungeon.
    gm("pet 101");
    gm("level 40");
    playWhatComes();
    tapHud("btnGirl");
    waitFor("PetNatureView");
    tapPetTab(PetConst::ViewTab::Merge);
    click("boxes/box2");
    waitFor("PetListView");
    click("btnPush");
    waitFor("DupPushView");
    click("btnStart");
    waitFor("DupPushTraceView");
    // The advance dungeon keeps no pass of its own: its result says it.
    awaitFight("the advance dungeon's result", [] { return game().ui().isOpened("DupSuccessView"); });
    click("btnExit");
    awaitThat("the way out", [this] { return !MapTypeUtil::isInDup() && isInGame(); });
    backToHud();
}

TEST_F(PlayThrough, TheLimitDungeonsFirstStageIsPassedFromItsHudButtonWhileTheCycleRuns) {
    gm("level 60");
    // Past the first week, whose buttons would fold the line, with the cycle's limit dungeon open.
    gm("openday 9");
    gm("cycle 1");
    gm("clocknext");
    awaitThat("the limit dungeon's button", [this] { return isVisible("btnDupLimit"); });
    playWhatComes();
    passLimitStage();
}

TEST_F(PlayThrough, TheBountyDungeonIsClearedFromTheHallsBountyRowAndItsBountyHandedIn) {
    gm("level 30");
    // The bounty of the bandits' den, which the bounty board offered after the branch tasks.
    gm(fmt::format("task {}", DEN_BOUNTY));
    awaitThat("the bounty", [] { return TaskController::getModel().getBountyTaskID() == DEN_BOUNTY; });
    playWhatComes();
    goFromHall(PlayHallDefine::ActivityIdList::XuanShangRenWu);
    awaitThat("the den", [this] { return MapTypeUtil::isInDup() && isInGame(); });
    waitFor("DupBountyTraceView");
    awaitFight("the den's pass", [] { return isPassed(DupDefine::BountyType); });
    // Its result shows in the den, with no button of its own: its count takes the player out.
    awaitThat("the den's result", [] { return game().ui().isOpened("DupSuccessView") && MapTypeUtil::isInDup(); });
    awaitThat("the way out", [this] { return !MapTypeUtil::isInDup() && isInGame(); });
    advance(1s);
    backToHud();
    // The same row leads to the bounty's giver, whose window pays it.
    goFromHall(PlayHallDefine::ActivityIdList::XuanShangRenWu);
    waitFor("TaskSubmitBountyView");
    click("btn_lingqu");
    awaitThat("the hand-in", [] { return TaskController::getModel().isTaskSubmit(DEN_BOUNTY); });
    backToHud();
}

TEST_F(PlayThroughTheField, TheFieldsBossIsFoughtWaveByWaveToItsPassItsDropsAndItsRankAwardsLookedAtOnTheWay) {
    gm("level 80");
    gm("gold 1000");
    // A member of a guild, whose damage the guilds' ranking adds up.
    gm("guildjoin 1 5");
    // The bosses keep hours of their own, the first half of every hour: after this hour's, the clock is moved on to
    // the next.
    gm("clockto 8 40");
    awaitThat("the bosses' close", [] { return !fieldBosses().getIsBossOpening(); });
    gm("clockto 9 0");
    awaitThat("the bosses' opening", [] { return fieldBosses().getIsBossOpening(); });
    awaitThat("the field's function", [] { return ExtraterritorialWarController::get().isFunctionOpen(); });
    playWhatComes();
    // The main window's bosses card leads to the bosses' window, whose go takes the player into the field and to the
    // boss's gate.
    tapHud("btnExtraterritorialWar");
    waitFor("ExtraterritorialWarMainView");
    click("conItem4/imgIcon");
    waitFor("ExtraterritorialBossMainView");
    click("btnGo");
    waitForMap(DUNGEONS_FIELD_MAP);
    waitFor("ExtraterritorialBossEntranceView");
    advance(0.5s);
    // The gate opens on the hardest boss the level reaches; the player steps down to the first, whose ticket is sold.
    for (int harder = 0; harder < HARDEST_FIELD_BOSS - 1; ++harder) click("btnLeft");
    click("btnAdd");
    clickIfReachable("btn_sure");
    awaitThat("the ticket", [] { return BagController::getModel().getCntByItemTId(FIELD_BOSS_TICKET) > 0; });
    click("btnGo");
    waitForMap(FIELD_BOSS_MAP);
    waitFor("DupExtraterritorialBossTraceView");
    // While the waves come, the trace shows what the boss drops.
    click("btnDropAward");
    waitFor("DupExtraterritorialBossDropAwardView");
    EXPECT_TRUE(isVisible("lvAward/0"));
    tap({640, 20});
    awaitThat("the drops put away", [] { return !game().ui().isOpened("DupExtraterritorialBossDropAwardView"); });

    // Against the final boss it ranks the damage: the player leads, and the first place's awards are shown.
    awaitFight(
        "the final boss's ranking",
        [] {
            const auto& boss = fieldBoss();
            return boss.getIsTheWaveOfFinalBoss() && !boss.getPersonHurtRankDataList().empty();
        },
        FINAL_WAVE_SECONDS);
    awaitThat("the player's row", [this] { return isVisible("rankList/0/btnRankAward"); });
    EXPECT_EQ(textOf("rankList/0/lblName"), MainPlayData::get().getPlayerName());
    click("rankList/0/btnRankAward");
    waitFor("DupExtraterritorialBossRankAwardView");
    EXPECT_TRUE(isVisible("lvRank/0/lvPersonal/0"));
    EXPECT_TRUE(isVisible("lvRank/0/lvGuild/0"));
    click("btnClose");
    click("btnGuild");
    awaitThat("the guild's row", [this] { return isVisible("rankList/0"); });
    EXPECT_EQ(textOf("rankList/0/lblName"), GuildController::getModel().getMyGuildName());

    awaitFight("the final boss's fall", [] { return isPassed(DupDefine::ExtraterritorialBoss); }, 900);
    clickIfReachable("btnQuit");
    awaitThat("the way out", [this] { return !MapTypeUtil::isInDup() && isInGame(); });
    backToHud();
}

TEST_F(PlayThroughTheField, ARegionDungeonIsEnteredWithATicketBoughtAtItsGateAndPassed) {
    gm("level 80");
    gm("gold 1000");
    awaitThat("the field's function", [] { return ExtraterritorialWarController::get().isFunctionOpen(); });
    playWhatComes();
    enterTheField();
    // The first dungeon's row, below the boss's, walks the player to its gate.
    click("lvDup/1");
    waitFor("ExtraterritorialDupEntranceView");
    advance(0.5s);
    click("fightPage/btnBuy");
    clickIfReachable("btn_sure");
    advance(0.5s);
    click("fightPage/btnFight");
    clickIfReachable("btn_sure");
    awaitThat("the region dungeon", [this] { return MapTypeUtil::isInDup() && isInGame(); });
    waitFor("DupPressureTraceView");
    awaitFight("the region dungeon's pass", [] { return isPassed(DupDefine::RegionType); });
    leaveDungeon();
}

TEST_F(PlayThroughTheField, TheFieldsMonstersAreHuntedFromItsHuntWindowForItsFirstTaskAndItsFirstActivityBox) {
    gm("level 80");
    awaitThat("the field's function", [] { return ExtraterritorialWarController::get().isFunctionOpen(); });
    playWhatComes();
    tapHud("btnExtraterritorialWar");
    waitFor("ExtraterritorialWarMainView");
    click("conItem1/imgIcon");
    waitFor("ExtraterritorialMonsterMainView");
    click("btnGo");
    waitForMap(DUNGEONS_FIELD_MAP);
    waitFor("ExtraterritorialTaskTraceView");
    // The day's first visit hands out the field's tasks, listed below the hunt's own row.
    awaitThat("the field's tasks", [] { return !TaskController::get().getExtraterritoriaTask().empty(); });
    advance(0.5s);
    const int hunt = TaskController::get().getExtraterritoriaTask().front().task_id;
    click("lvTask/1");
    awaitFight("the hunt's end", [hunt] { return isFieldTaskDone(hunt); }, 600);
    backToHud();

    // The kills have raised the day's activity past its first box, which the field's task window pays.
    tapHud("btnExtraterritorialWar");
    waitFor("ExtraterritorialWarMainView");
    click("conItem3/imgIcon");
    waitFor("ExtraterritorialTaskMainView");
    advance(0.5s);
    click("box1/btnBox");
    awaitThat("the first box", [] { return fieldActivity().getReceivedAwardIdxList().contains(1); });
    backToHud();
}

TEST_F(PlayThrough, TheStorysLastTaleLeadsThroughTheBossCavesGuideDungeonToItsDropsAndTheWayOut) {
    // The tale that the story's chain ends with, at the level the chain reaches.
    gm("level 34");
    advance(2s);
    gm(fmt::format("task {}", BOSS_CAVE_TALE));
    awaitThat("the tale", [] { return TaskController::getModel().getBranchTaskId() == BOSS_CAVE_TALE; });
    backToHud();
    // The tale's row in the trace walks the player to its teller, whose hand-in starts the boss family's guide once
    // the player has seen what it paid. The row stands below the end of the trace's room, which he scrolls down.
    auto& trace = widget<zel::ListView>("task_list");
    trace.jumpToShowChildByIndex(trace.getIndexOf(findWidget("taskPanel_2")));
    step();
    click("taskPanel_2/title");
    waitFor("TaskSubmitBountyView");
    click("btn_lingqu");
    waitFor("GetItemView");
    advance(1s);
    EXPECT_FALSE(isVisible("guideBtn")) << "the guide waits for the window of what was gained";
    putGainsAway();
    tapGuide();
    waitFor("BossFamilyView");
    tapGuide();
    awaitThat("the cave", [this] { return MapTypeUtil::isInDup() && isInGame(); });
    waitFor("DupBossFamilyTraceView");
    // The trace's arrow points at the guide boss's card, whose tap walks there and fights.
    tapGuide();
    awaitFight("the guide boss's fall", [] { return isPassed(DupDefine::BossFamilyGuideType); });
    // Its drops come with the next list, and the panel points at them.
    tapGuide();
    waitFor("DupBossFamilyAwardView");
    click("btnClose");
    // The result's count-down takes the player out, and leaving ends the guide.
    awaitThat("the way out", [this] { return !MapTypeUtil::isInDup() && isInGame(); });
    awaitThat("the guide's end", [] { return !GuideController::get().getGuideState(); });
    backToHud();
}

TEST_F(PlayThrough, AnExpRunsBonusPillIsBoughtForBoundGoldFromItsTracePanelAndTakenAtOnce) {
    gm("level 36");
    gm("bindgold 1000");
    playWhatComes();
    enterExpDungeon();
    // The small pill's buy button opens the quick purchase, which pays with bound gold and takes the pill.
    const std::int64_t boundGold = MainPlayData::get().bindGold;
    click("rewardNode/wt1/btnUse");
    waitFor("FastBuyView");
    click("btnBuy");
    awaitThat("the pill's time", [this] { return isVisible("rewardNode/wt1/labUse"); });
    EXPECT_LT(MainPlayData::get().bindGold, boundGold);
    EXPECT_FALSE(isVisible("rewardNode/wt1/btnUse"));
    leaveDungeon();
}
