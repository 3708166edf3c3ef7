// The activities that the server's operators and its cycle run, from the HUD's activity buttons: the dice board, the
// festival's wheel, the operating activities' pay rebate, the cycle's speed ranks and its four-day celebration, and
// the knockout of the peak competition among bots.
#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "live/support/PlayThrough.h"
#include "protocol/MailProtocol.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/diceTreasureHunt/DiceTreasureHuntController.h"
#include "zelgame/diceTreasureHunt/model/DiceTreasureHuntModel.h"
#include "zelgame/diceTreasureHunt/view/DiceTreasureHuntView.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/ExploreDefine.h"
#include "zelgame/fourDaysCelebration/FourDaysCelebrationController.h"
#include "zelgame/fourDaysCelebration/model/FourDaysCelebrationModel.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/openServerRank/OpenServerRankController.h"
#include "zelgame/openServerRank/model/OpenServerRankModel.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/scene/control/SceneQueries.h"
#include "zelgame/scene/model/vo/ActorVo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskModel.h"

namespace {

/// The bounty chain, whose rings are handed in at the guard.
constexpr int HALL_BOUNTY_CHAIN = 50001;
/// The board's last grid, where its final box stands.
constexpr int DICE_LAST_GRID = 25;
/// The recharge that the pay rebate counts, and the rebate's book.
constexpr auto REBATE_RECHARGE = "pay6";
constexpr int ACTIVITY_REBATE_BOOK = 1140001;
/// The race of the cycle's second loop: the rise of fight power; its state of a bracket that may be claimed.
constexpr int FIGHT_RACE = 10;
constexpr int RACE_CLAIMABLE = 3;
constexpr int RACE_CLAIMED = 1;
/// The rows of the celebration's first day that a login fulfils.
constexpr int CELEBRATION_LOGIN_ROWS = 2;
/// The expedition that brings copper, and minutes past the four hours of its shortest trip.
constexpr int COPPER_EXPEDITION = 3;
constexpr int EXPEDITION_MINUTES = 245;
/// The competition's stages of the knockout.
constexpr int KNOCKOUT_DRAW = 3;
constexpr int QUARTER_FINAL = 4;
/// A knockout match's time, after its start count, in seconds of play.
constexpr int KNOCKOUT_MATCH_SECONDS = 90;
constexpr int KNOCKOUT_COUNT_SECONDS = 5;

std::int64_t heldOf(int tid) {
    return BagModel::get().getCntByItemTId(tid);
}

DiceTreasureHuntModel& diceBoard() {
    return DiceTreasureHuntController::getModel();
}

PeakCompetitionModel& competition() {
    return PeakCompetitionController::getModel();
}

std::optional<int> expeditionState() {
    return ExploreController::get().getExploreState(COPPER_EXPEDITION);
}

/// 0 while the chain is not held.
int bountyRing() {
    const auto chain = TaskController::getModel().getAcceptTask(HALL_BOUNTY_CHAIN);
    return chain ? chain->cycle : 0;
}

}  // namespace

TEST_F(PlayThrough, TheDiceBoardIsThrownFromTheTreasureFolderWalkedToItsEndAndReset) {
    gm("level 45");
    // The gold of earlier recharges buys the exchange items past the free throws, and pays the board's reset.
    gm("gold 1000");
    playWhatComes();
    tapActivity(FuncBtn::DiceTreasureHunt);
    waitFor("DiceTreasureHuntView");
    const auto throwAndWalk = [this] {
        const auto& panel = *game().ui().getOpenedUI<DiceTreasureHuntView>();
        click("btnDice");
        awaitThat("the throw", [&panel] { return !panel.isDiceEnabled(); });
        awaitThat("the walk", [&panel] { return panel.isDiceEnabled(); });
        if (game().ui().isOpened("DiceTreasureHuntAwardView")) click("btnConfirm");  // an encounter on the way
    };
    const int free = diceBoard().getHuntFreeCount();
    ASSERT_GT(free, 0);
    for (int left = free; left > 0 && diceBoard().getCurGridIndex() < DICE_LAST_GRID; --left) throwAndWalk();
    EXPECT_FALSE(diceBoard().getRecordDataList().empty()) << "the boxes of the grids passed";

    // Past the free throws each throw buys its exchange item with gold, as the player asked.
    click("btnAutoBuy");
    const std::int64_t gold = MainPlayData::get().getGold();
    int bought = 0;
    for (; diceBoard().getCurGridIndex() < DICE_LAST_GRID && bought < DICE_LAST_GRID; ++bought) throwAndWalk();
    waitFor("DiceTreasureHuntResultView");
    // A throw is paid with an exchange item that a box gave, when there is one, and else with the gold for one.
    const std::int64_t spent = gold - MainPlayData::get().getGold();
    EXPECT_GT(spent, 0);
    EXPECT_LE(spent, bought * diceBoard().getHuntGoldCost());
    click("btnReset");
    click("btn_sure");
    awaitThat("the reset", [] { return diceBoard().getCurGridIndex() == 0; });
    EXPECT_EQ(diceBoard().getResetCount(), 1);
    backToHud();
}

TEST_F(PlayThrough, AnExpeditionSetsOutFromThePetDungeonsWindowAndIsClaimedAtItsDoorWhenTheClockEndsIt) {
    for (const char* pet : {"pet 101", "pet 102", "pet 104"}) gm(pet);
    gm("level 40");
    awaitThat("the expeditions", [] { return ExploreController::get().isOpen(); });
    playWhatComes();
    tapHud("btnGirlDup");
    waitFor("PetDungeonMissionView");
    tapTab("ExploreView");
    click(fmt::format("door{}/btnGo", COPPER_EXPEDITION));
    waitFor("ExplorePopupView");
    click("btnStart");
    awaitThat("the trip", [] { return expeditionState() == ExploreDefine::ExploreState::OnExplore; });
    backToHud();

    gm(fmt::format("clock {}", EXPEDITION_MINUTES));
    awaitThat("the trip's end", [] { return expeditionState() == ExploreDefine::ExploreState::Award; });
    advance(1s);
    backToHud();
    tapHud("btnGirlDup");
    waitFor("PetDungeonMissionView");
    tapTab("ExploreView");
    const std::int64_t copper = MainPlayData::get().getCopper();
    click(fmt::format("door{}/scDoorState", COPPER_EXPEDITION));
    waitFor("ExploreResultView");
    awaitThat("the door free again", [] { return expeditionState() == ExploreDefine::ExploreState::Free; });
    EXPECT_GT(MainPlayData::get().getCopper(), copper);
    backToHud();
}

TEST_F(PlayThrough, TheFestivalsWheelIsRolledOnceForFreeFromItsHudButton) {
    startTheFestival();
    openTheFestival();
    tapTab("FestivalHappyRollView");
    advance(0.5s);
    const NewYearActivityModel& festival = NewYearActivityController::getModel();
    ASSERT_EQ(festival.getRollFreeTimes(), 1) << "the day's free roll";
    const std::int64_t gold = MainPlayData::get().gold;
    click("btnTurnOnce");
    waitFor("HappyRollAwardGetView");
    click("btnConfirm");
    EXPECT_EQ(festival.getRollFreeTimes(), 0);
    EXPECT_EQ(MainPlayData::get().gold, gold) << "the free roll costs nothing";
    backToHud();
}

TEST_F(PlayThrough, ARechargeFromTheOperatingActivitysPageRaisesItsPayRebateWhichIsClaimed) {
    gm("level 30");
    playWhatComes();
    auto& operating = OperateActivityController::getModel();
    tapActivity(FuncBtn::OperateActivity);
    waitFor("OperateActivityAccPayOrCostView");
    click("btnRecharge");
    payFor(REBATE_RECHARGE);
    awaitThat("the rebate's row", [&operating] {
        return operating.getAccPayOrCostItemList(OperateActivityDefine::TypeAccPay).at(0).status ==
               AwardClaimState::CanGet;
    });
    backToHud();

    tapActivity(FuncBtn::OperateActivity);
    waitFor("OperateActivityAccPayOrCostView");
    const std::int64_t books = heldOf(ACTIVITY_REBATE_BOOK);
    click("pgvList/0/btnGet");
    awaitThat("the rebate", [books] { return heldOf(ACTIVITY_REBATE_BOOK) > books; });
    backToHud();
}

TEST_F(PlayThrough, TheCyclesSpeedRankIsClimbedAndItsTargetClaimedAtTheCalcTime) {
    gm("level 30");
    gm("openday 9");
    gm("cycle 2");
    auto& ranks = OpenServerRankController::getModel();
    awaitThat("the fight race", [&ranks] { return ranks.getRankType() == FIGHT_RACE; });
    // The player wins fight power since the race began: twenty levels more.
    gm("level 50");
    playWhatComes();
    tapActivity(FuncBtn::OpenServerRank);
    waitFor("OpenServerRankView");
    awaitThat("the player's place", [&ranks] { return ranks.getSelfRank() > 0; });
    backToHud();

    gm("speedcalc");
    advance(1s);
    backToHud();
    tapActivity(FuncBtn::OpenServerRank);
    waitFor("OpenServerRankView");
    awaitThat("the claim", [&ranks] {
        return !ranks.getRankAwardList().empty() && ranks.getRankAwardList().back().state == RACE_CLAIMABLE;
    });
    advance(0.5s);
    click("wtSelfRow/scClaim/btnGet");
    awaitThat("the claimed target", [&ranks] { return ranks.getRankAwardList().back().state == RACE_CLAIMED; });
    backToHud();
}

TEST_F(PlayThrough, TheCyclesFourDayCelebrationPaysItsFirstDaysLogin) {
    gm("level 30");
    gm("openday 9");
    gm("cycle 2");
    auto& celebration = FourDaysCelebrationController::getModel();
    awaitThat("the celebration",
              [&celebration] { return celebration.checkActivityOpen() && celebration.getDayCount() > 0; });
    playWhatComes();
    tapActivity(FuncBtn::FourRevelry);
    waitFor("FourDaysCelebrationView");
    advance(0.5s);
    // The first day's rows that the login fulfils lead the list, one after the other.
    for (int claim = 0; claim < CELEBRATION_LOGIN_ROWS; ++claim) {
        awaitThat("the leading row's claim button",
                  [this] { return clickIfReachable("pgvMissionItemList/0/btnReceive"); });
        waitFor("GetItemView");
        putGainsAway();
    }
    EXPECT_FALSE(celebration.getRedDotStateDuringActivityDay()) << "nothing more to claim today";
    backToHud();
}

TEST_F(PlayThrough, AKnockoutIsWonAgainstABotAfterTheBattleRoyaleAndLostInTheSemiFinal) {
    gm("level 80");
    gm("clockto 20 59");
    advance(1s);
    backToHud();
    gm("clocknext");
    awaitThat("the competition's opening", [] { return competition().getActivityStage() == 1; });
    waitFor("ActivityNoticeView");
    click("btnGo");
    waitFor("PeakCompetitionEnterView");
    click("btnEnter");
    awaitThat("the preparation hall", [] { return standsIn(MapTypeUtil::isInPeakCompetitionPrepare); });

    // The bots fall in the battle royale while the player holds out among the eight.
    gm("clocknext");
    awaitThat("the battle royale", [] { return standsIn(MapTypeUtil::isInPeakCompetitionMultiCombat); });
    awaitThat("the battle royale's end", [] { return game().ui().isOpened("PeakCompetitionMultiCombatResultView"); });
    awaitThat("the way back", [this] { return standsIn(MapTypeUtil::isInPeakCompetitionPrepare) && isInGame(); });
    EXPECT_LE(competition().getMultiCombatResultData().myRankIdx, 8);
    click("btnQuit");

    gm("clocknext");
    awaitThat("the draw", [] { return competition().getActivityStage() == KNOCKOUT_DRAW; });
    gm("clocknext");
    awaitThat("the quarter-final's ring", [] {
        return competition().getActivityStage() == QUARTER_FINAL &&
               standsIn(MapTypeUtil::isInPeakCompetitionSingleCombat);
    });
    waitFor("PeakCompetitionSingleCombatBattleView");
    const auto& fighters = competition().getSingleCombatPlayerData();
    const auto opponent =
        std::ranges::find_if(fighters, [](const auto& one) { return one.first != MainPlayData::get().getPlayerId(); });
    ASSERT_NE(opponent, fighters.end());
    awaitThat("the opponent in the ring", [&] { return SceneQueries::getActorVo(opponent->first) != nullptr; });
    // A bot fights at the competition's level, as a player does, where he may be struck.
    EXPECT_GE(SceneQueries::getActorVo(opponent->first)->getLevel(), MainPlayData::get().level);
    // The player fights his bot automatically; it falls, or the match's time runs out and the healthier goes on.
    if (!OnHookController::get().getIsAutoBattle()) click("handup");
    awaitFight(
        "the won quarter-final", [] { return game().ui().isOpened("PeakCompetitionSingleCombatSuccessView"); },
        KNOCKOUT_MATCH_SECONDS + KNOCKOUT_COUNT_SECONDS);
    click("btnConfirm");
    awaitThat("the way back", [] { return standsIn(MapTypeUtil::isInPeakCompetitionPrepare); });

    gm("clocknext");
    gm("clocknext");
    awaitThat("the semi-final's ring", [] { return standsIn(MapTypeUtil::isInPeakCompetitionSingleCombat); });
    waitFor("PeakCompetitionSingleCombatBattleView");
    if (OnHookController::get().getIsAutoBattle()) click("handup");
    // He does not strike back; when the match's time runs out his opponent, the healthier, goes on.
    awaitFight(
        "the lost semi-final", [] { return game().ui().isOpened("PeakCompetitionSingleCombatFailView"); },
        KNOCKOUT_MATCH_SECONDS + KNOCKOUT_COUNT_SECONDS);
    click("btnConfirm");
    awaitThat("the way back", [] { return standsIn(MapTypeUtil::isInPeakCompetitionPrepare); });
    EXPECT_FALSE(competition().getEnableJoin()) << "out of the bracket";
    backToHud();
}

TEST_F(PlayThrough, FromLevelSeventyTheBountyChainRunsOnFromTheHallsRowWithoutATouch) {
    gm("level 70");
    const auto ring = bountyRing;
    awaitThat("the day's bounty chain", [&ring] { return ring() == 1; });
    playWhatComes();
    goFromHall(PlayHallDefine::ActivityIdList::XuanShangRenWu);
    waitFor("TaskSubmitBountyView");
    // From here nothing is touched: the window claims the ring after its count-down, the window of what was gained
    // lists the ring's item and closes itself, and the chain goes on to the next ring and claims it.
    waitFor("GetItemView");
    advance(1s);  // its cells are shown one after another
    EXPECT_TRUE(showsText("强化石")) << "the ring's stone";
    awaitThat("the third ring", [&ring] { return ring() == 3; });
}

// Into a full bag the rings' stones go by mail, and no window of gains lists them or carries the chain on: it runs on
// by itself all the same.
TEST_F(PlayThrough, FromLevelSeventyTheBountyChainRunsOnIntoAFullBagWhichHasTheRingsStonesMailed) {
    constexpr int FILLING_SWORD = 26010004;  // one to a slot
    constexpr int STONE = 2030001;
    gm("level 70");
    awaitThat("the day's bounty chain", [] { return bountyRing() == 1; });
    dev::Character& character = *session().character;
    ASSERT_TRUE(std::ranges::none_of(dev::Bag::items(character), [](const auto& item) { return item.tid == STONE; }));
    gm(fmt::format("item {} {}", FILLING_SWORD, dev::Bag::CAPACITY - std::ssize(dev::Bag::items(character))));
    playWhatComes();
    const auto mailedStones = [&character] {
        std::int64_t stones = 0;
        for (const MailRecord& mail : character.kept<SC_MAIL_LIST>().mails) {
            for (const MailAttachment& attachment : mail.attach_list)
                stones += attachment.tid == STONE ? attachment.num : 0;
        }
        return stones;
    };
    goFromHall(PlayHallDefine::ActivityIdList::XuanShangRenWu);
    waitFor("TaskSubmitBountyView");
    awaitThat("the third ring", [] { return bountyRing() == 3; });
    EXPECT_GT(mailedStones(), 0);
    EXPECT_FALSE(game().ui().isOpened("GetItemView"));
}
