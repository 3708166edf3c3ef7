#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/utils/Lang.h"
#include "core/utils/Time.h"
#include "devserver/topics/operate/OperateActivities.h"
#include "devserver/topics/shop/InvestPlans.h"
#include "live/support/Playing.h"
#include "platform/base/Guard.h"
#include "platform/ui/StatePicture.h"
#include "schema/task.h"
#include "schema/time_table.h"
#include "texts/common.h"
#include "zelgame/explore/ExploreController.h"
#include "zelgame/explore/view/ExplorePopupView.h"
#include "zelgame/explore/view/ExploreView.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/hud/HudButtonOrder.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/mergeRankActivity/view/MergeRankActivityMainView.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/petDungeon/PetDungeonController.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petDungeon/view/PetDungeonAutoView.h"
#include "zelgame/petDungeon/view/PetDungeonMissionView.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/playhall/view/DailyTabView.h"
#include "zelgame/playhall/view/PlayHallView.h"
#include "zelgame/playhall/view/TimeTableView.h"
#include "zelgame/task/TaskController.h"
#include "zelgame/task/model/TaskDefine.h"
#include "zelgame/task/model/TaskModel.h"
#include "zelgame/towerPVP/view/TowerPVPEnterView.h"

namespace {

namespace Id = PlayHallDefine::ActivityIdList;
namespace NoticeState = PlayHallDefine::ActivityNoticeState;

class ActivityHallPlay : public AgainstServer {
protected:
    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 30");
        advance(1s);
    }

    static PlayHallModel& hall() { return PlayHallController::getModel(); }
    static std::int64_t clientTime() { return GameData::get().getServerTime(); }
};

// The clock only goes forward: a dated jump to a moment gone by moves nothing, and the console says so instead of
// that the command was done.
TEST_F(ActivityHallPlay, AJumpToAMomentGoneByMovesNotTheClockAndTheConsoleSaysWhy) {
    gm("clockto 16 56");
    advanceUntil([] { return saidInSystemChannel("指令已执行"); });
    const std::int64_t before = server.wholeNow();
    gm("clockto 2020 1 1 12 0");
    advanceUntil([] { return saidInSystemChannel("时钟只能向前拨"); });
    EXPECT_LT(server.wholeNow() - before, Time::MINUTE) << "the clock went nowhere but on";
    EXPECT_EQ(Time::toDate(clientTime()).hour, 16);
}

class SavedClockPlay : public AgainstSavingServer {
protected:
    SavedClockPlay() : AgainstSavingServer(Link::Sockets) {}
};

// The characters keep the days that the moved clock brought them, so a server started again on their data goes on
// from the moved time, never back to a day they have already seen.
TEST_F(SavedClockPlay, AServerStartedAgainOnItsDataGoesOnFromTheTimeTheGameMasterMovedItTo) {
    const std::int64_t before = server.wholeNow();
    gm("newday");
    gm("clock 600");
    advanceUntil([before] { return GameData::get().getServerTime() >= before + 10 * Time::HOUR; });
    const std::int64_t moved = server.wholeNow();
    const dev::Server again(clock, files, {.dataFolder = folderPath()});
    EXPECT_GE(again.wholeNow(), moved);
}

// The operating activities' periods and the investment plan's sale are the server's, not its process's: started again
// the next day on its data, it keeps them where they were, and the game master's "offerday" starts them again.
TEST_F(SavedClockPlay, AServerStartedAgainKeepsTheOperatingActivitiesPeriods) {
    const auto startOf = [](const dev::Server& running) {
        const auto record = running.topic<dev::OperateActivities>().openRecord(OperateActivityDefine::TypeAccPay);
        return record ? record->start_time : 0;
    };
    const std::int64_t started = startOf(server);
    const std::int64_t planSaleEnd = server.topic<dev::InvestPlans>().saleEnd();
    ASSERT_NE(started, 0);
    gm("newday");
    advanceUntil([this, started] { return server.wholeNow() >= started + Time::DAY; });
    const dev::Server again(clock, files, {.dataFolder = folderPath()});
    EXPECT_EQ(startOf(again), started);
    EXPECT_EQ(again.topic<dev::InvestPlans>().saleEnd(), planSaleEnd) << "the investment plan's sale as well";

    gm("offerday 1");
    advance(1s);
    EXPECT_EQ(startOf(server), started + Time::DAY) << "the first day is today";
}

TEST_F(ActivityHallPlay, TheClockJumpsToTheQuizWhichIsAnnouncedThenRunsAndTheClientKeepsTheServersTime) {
    EXPECT_FALSE(hall().getTimeTableList().empty());
    EXPECT_TRUE(hall().checkIsActivityIng(Id::JiangHuBang));  // all day

    gm("clockto 16 56");
    advance(2s);
    EXPECT_EQ(Time::toDate(clientTime()).hour, 16);
    EXPECT_LE(std::abs(clientTime() - server.wholeNow()), 1);
    EXPECT_EQ(hall().getActivityInfoById(Id::Exam).state, NoticeState::Ready);
    EXPECT_EQ(hall().getCurActivityData().id, Id::Exam);

    gm("clocknext");
    advance(6s);
    EXPECT_TRUE(hall().checkIsActivityIng(Id::Exam));
    EXPECT_EQ(hall().getCurActivityData().state, NoticeState::Start);
    // The quiz leaves its times to the table.
    EXPECT_EQ(hall().getActivityInfoById(Id::Exam).start_time, 0);
    EXPECT_EQ(hall().getEndTimestamp(Id::Exam), Time::GetTudayTimeByTime(clientTime(), 17, 11));

    gm("clock 15");
    advance(2s);
    EXPECT_TRUE(hall().checkIsActivityEnd(Id::Exam));
}

TEST_F(ActivityHallPlay, ThePlayerReadsTheHallWatchesTheBarAndGoesFromTheStartNotice) {
    gm("clockto 16 50");
    advance(2s);
    click("btnPlayHall");
    advance(0.5s);
    ASSERT_TRUE(isOpen<DailyTabView>());
    EXPECT_TRUE(showsText("17:00开启")) << "the quiz's row";
    click("lvTabs/1");
    advance(0.5s);
    ASSERT_TRUE(isOpen<TimeTableView>());
    EXPECT_TRUE(showsText("时间：17:00-17:11"));
    close<PlayHallView>();

    gm("clockto 16 56");
    advance(2s);
    EXPECT_TRUE(isVisible("wtNotice"));
    EXPECT_TRUE(showsText("后开启"));
    gm("clocknext");
    advance(6s);
    ASSERT_TRUE(isOpen<ActivityNoticeView>()) << "the quiz has begun";
    EXPECT_TRUE(showsText("后结束"));
    click("btnGo");
    advance(0.5s);
    EXPECT_FALSE(isOpen<ActivityNoticeView>());

    gm("clock 15");
    advance(2s);
    click("btnPlayHall");
    advance(0.5s);
    click("lvTabs/1");
    advance(0.5s);
    std::vector<int> overForToday;
    for (const TimeTableRow* row : TimeTableView::orderedRows(TimeTableView::currentHour())) {
        overForToday.push_back(row->activity_id);
    }
    overForToday.erase(overForToday.begin(), overForToday.end() - 4);
    EXPECT_EQ(overForToday, (std::vector<int>{Id::Exam, Id::WorldBoss1, Id::WorldBoss2, Id::Convoy1}))
        << "the quiz has joined those over for today, in table order";
}

// The tower is the first row of the timetable; in the evening it runs and its row leads to its window.
TEST_F(ActivityHallPlay, TheTimetablesRowOfARunningActivityLeadsToItsWindow) {
    gm("level 45");
    gm("clockto 19 35");
    advanceUntil([] { return hall().checkIsActivityIng(Id::TowerPVP); });
    advance(8s);  // the functions of the new level fly to their buttons
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    click("btnPlayHall");
    advance(0.5s);
    click("lvTabs/1");
    advanceUntil([this] { return isOpen<TimeTableView>(); });
    EXPECT_EQ(textOf("pgvList/0/labName"), "通天塔争霸");
    click("pgvList/0/btnGoTo");
    advanceUntil([this] { return isOpen<TowerPVPEnterView>(); });
}

// Both of the escort's daily periods double its awards, as its bonus pays them: the hall's escort row shows the
// running period with the double badge, and no badge once neither runs.
TEST_F(ActivityHallPlay, EitherEscortPeriodDoublesItsAwardsAndTheDailyRowWearsTheBadge) {
    gm("level 40");
    const auto escortRow = [] {
        const auto rows = hall().getDailyNeededDatas();
        const auto row =
            std::ranges::find(rows, PlayHallDefine::RiChangActivityType::HuSongMeiRen, &DailyActivityItem::type);
        ensure(row != rows.end(), "the daily page has no escort row");
        return *row;
    };
    struct Moment {
        const char* what;
        int hour;
        int doubled;
    };
    for (const Moment& moment :
         {Moment{"at noon", 12, Id::Convoy1}, Moment{"in the evening", 18, Id::Convoy2}, Moment{"after both", 19, 0}}) {
        SCOPED_TRACE(moment.what);
        gm(fmt::format("clockto {} 30", moment.hour));
        advanceUntil([&] { return Time::toDate(clientTime()).hour == moment.hour; });
        advance(2s);
        const DailyActivityItem row = escortRow();
        EXPECT_EQ(row.isDoubleAward, moment.doubled != 0);
        if (moment.doubled != 0) {
            EXPECT_EQ(row.id, moment.doubled);
        }
    }
}

// The start notice is one window: a second start while it stands shows in it, in place of the first.
TEST_F(ActivityHallPlay, ANoticeThatComesWhileAnotherStandsTakesItsPlace) {
    gm("clockto 20 50");
    advanceUntil([this] { return isOpen<ActivityNoticeView>(); });
    EXPECT_EQ(textOf("labTitle"), "幻境首领") << "running since half past seven";
    gm("level 300");  // the peak competition opens at 21:00 and announces itself
    advance(2s);
    for (int jump = 0; jump < 3 && textOf("labTitle") != "巅峰竞技"; ++jump) {
        gm("clocknext");
        advance(6s);
    }
    ASSERT_EQ(textOf("labTitle"), "巅峰竞技");
    click("btnClose");
    advance(0.5s);
    EXPECT_FALSE(isOpen<ActivityNoticeView>()) << "no earlier notice waits under it";
}

TEST_F(ActivityHallPlay, ABountyHandedInCountsTowardsItsDailyRowUntilTheNextDay) {
    constexpr int BOUNTY = 50001;
    EXPECT_EQ(hall().getActivityInfoById(Id::XuanShangRenWu).progress, 0) << "nothing handed in yet";
    ASSERT_TRUE(TaskController::getModel().getAcceptTask(BOUNTY)) << "past the row's join level the chain is his";
    standByNpc(ConfigManager::getTask(BOUNTY)->end_npc);
    TaskController::reqTaskSubmit(BOUNTY);
    advance(1s);
    EXPECT_EQ(hall().getActivityInfoById(Id::XuanShangRenWu).progress, 1);

    ASSERT_TRUE(TaskController::getModel().getAcceptTask(BOUNTY));
    EXPECT_EQ(TaskController::getModel().getAcceptTask(BOUNTY)->cycle, 2);

    gm("newday");
    advance(2s);
    EXPECT_EQ(hall().getActivityInfoById(Id::XuanShangRenWu).progress, 0) << "a new day counts afresh";
    // The chain's rings are the day's runs: the next day's begin again at the first.
    ASSERT_TRUE(TaskController::getModel().getAcceptTask(BOUNTY));
    EXPECT_EQ(TaskController::getModel().getAcceptTask(BOUNTY)->cycle, 1);
}

// The hall's row of the team's loop is the loop that the trace and the team window name: its name, the level it is
// offered from, and the day's rings counted out of as many as the loop has.
TEST_F(ActivityHallPlay, TheTeamLoopsRowNamesTheLoopAndCountsItsRings) {
    const TaskRow& loop = *ConfigManager::getTask(TaskDefine::TeamTaskID);
    click("btnPlayHall");
    advance(0.5s);
    ASSERT_TRUE(isOpen<DailyTabView>());
    const auto rows = hall().getDailyNeededDatas();
    const auto row = std::ranges::find(rows, Id::LingShouZhiLuan, &DailyActivityItem::id);
    ASSERT_NE(row, rows.end());
    const std::string path = fmt::format("pgvList/{}/", row - rows.begin());
    EXPECT_EQ(textOf(path + "labName"), loop.name);
    EXPECT_EQ(textOf(path + "labTimes"), fmt::format("次数：0/{}", loop.total));
    click(fmt::format("pgvList/{}", row - rows.begin()));
    advance(0.5s);
    EXPECT_TRUE(showsText(lang(text::ActivityJoinLevel, loop.level)));
}

// The clock running on into the next day, not the game master's new day, which counts the new day at once: the
// states change at midnight, the day's counts a second later, and the player is told both.
TEST_F(ActivityHallPlay, TheDaysCountsStartAgainWhenTheClockPassesMidnight) {
    constexpr int BOUNTY = 50001;
    standByNpc(ConfigManager::getTask(BOUNTY)->end_npc);
    TaskController::reqTaskSubmit(BOUNTY);
    advance(1s);
    ASSERT_EQ(hall().getActivityInfoById(Id::XuanShangRenWu).progress, 1);

    gm("clockto 0 0");
    advance(3s);
    EXPECT_EQ(Time::toDate(clientTime()).hour, 0);
    EXPECT_EQ(hall().getActivityInfoById(Id::XuanShangRenWu).progress, 0) << "yesterday's bounty counts no more";
}

TEST_F(ActivityHallPlay, ANewDayComesAtTheNextMidnightOfTheOneClock) {
    const std::int64_t before = clientTime();
    gm("newday");
    advance(2s);
    const std::int64_t sinceMidnight = clientTime() - Time::getNextDayZeroTime(before);
    EXPECT_GE(sinceMidnight, 1);
    EXPECT_LE(sinceMidnight, 3);
    EXPECT_FALSE(hall().getTimeTableList().empty());
    EXPECT_TRUE(hall().checkIsActivityNoStart(Id::WorldBoss1));
}

// The jump that lands just before midnight is followed by one to the new day's first change, not a day later.
TEST_F(ActivityHallPlay, AJumpFromJustBeforeMidnightLandsBeforeTheNewDaysFirstActivity) {
    gm("clockto 23 59");
    gm("clocknext");
    gm("clocknext");
    const Time::Date landed = Time::toDate(server.wholeNow());
    EXPECT_EQ(landed.hour * 60 + landed.min, 9 * 60 + 54)
        << "five seconds before the morning's world boss is announced";
}

TEST_F(ActivityHallPlay, ACycleStartedByTheGameMasterOpensItsKindsMovesOnAndEnds) {
    using namespace LoopActivityDefine;
    auto& cycle = LoopActivityController::get();
    EXPECT_EQ(cycle.getLoopNum(), 0);

    gm("cycle 2");
    advance(1s);
    EXPECT_EQ(cycle.getLoopNum(), LoopTwo);
    EXPECT_EQ(cycle.getDayNum(), 1);
    EXPECT_TRUE(cycle.checkIsOpen(TypeFightRank));
    EXPECT_FALSE(cycle.checkIsOpen(TypeGuildDup));  // announced, it opens an hour in
    EXPECT_EQ(getCurNeedShowIcon(ClassRank), "img_hudPowerRiseRank.png");

    gm("cyclenext");
    advance(1s);
    EXPECT_TRUE(cycle.checkIsOpen(TypeGuildDup));

    gm("cycle 901");
    advance(1s);
    EXPECT_GT(cycle.getRoundNum(), SpecialRoundAfterMergeMinIndex);

    gm("cycleend");
    advance(1s);
    EXPECT_EQ(cycle.getLoopNum(), 0);
    EXPECT_TRUE(cycle.checkIsEnd(TypeAccPay));
}

TEST_F(ActivityHallPlay, ThePetDungeonButtonShowsTheAutoFightWhileItRuns) {
    constexpr int IDLE = 0, AUTO_FIGHT = 1;
    const auto picture = [this] { return widget<zel::StatePicture>("imgGameState").getState(); };
    for (const char* pet : {"pet 101", "pet 102", "pet 103"}) gm(pet);
    advanceUntil([] { return PetModel::get().getFormationPetCount(PetConst::FormationType::Dungeon) == 3; });
    gm("petdungeon 6");
    advanceUntil([] { return PetDungeonModel::get().getTopStage() == 6; });
    EXPECT_EQ(picture(), IDLE);

    PetDungeonController::get().openEnter();
    advanceUntil([this] { return isOpen<PetDungeonMissionView>(); });
    click("btnAuto");
    advanceUntil([this] { return isOpen<PetDungeonAutoView>(); });
    click("btnStart");
    advanceUntil([] { return PetDungeonModel::get().isAutoFighting(); });
    EXPECT_EQ(picture(), AUTO_FIGHT);

    // The run goes on with its window closed; the button on the HUD brings it back.
    advance(1s);
    click("btn_close");
    advanceUntil([this] { return !isOpen<PetDungeonAutoView>(); });
    EXPECT_EQ(picture(), AUTO_FIGHT);
    click("btnBreak");
    advanceUntil([this] { return isOpen<PetDungeonAutoView>(); });
    gm("petdungeonnext");
    advanceUntil([] { return PetDungeonModel::get().getMaxAutoStage() >= 1; });
    gm("gold 10000");  // finishing at once costs gold
    click("btnFinish");
    click("btn_sure");
    advanceUntil([] { return !PetDungeonModel::get().isAutoFighting(); });
    EXPECT_EQ(picture(), IDLE) << "an ended run gives way at once";
}

TEST_F(ActivityHallPlay, ThePetDungeonButtonTakesTurnsBetweenAnAutoFightAndATrip) {
    constexpr int AUTO_FIGHT = 1, EXPLORING = 2;
    constexpr int FIRST_SCENE = 1;
    const auto picture = [this] { return widget<zel::StatePicture>("imgGameState").getState(); };
    gm("level 40");
    for (const char* pet : {"pet 101", "pet 102", "pet 104"}) gm(pet);
    advanceUntil([] { return PetModel::get().getFormationPetCount(PetConst::FormationType::Dungeon) == 3; });
    gm("petdungeon 6");
    advanceUntil([] { return PetDungeonModel::get().getTopStage() == 6 && ExploreController::get().isOpen(); });
    advance(8s);  // the functions of the new level fly to their buttons
    game().ui().closeAllTopUIWithoutAllwayAlivie();

    // A trip first: the button shows it.
    ExploreController::get().openEnter();
    advanceUntil([this] { return isOpen<ExploreView>(); });
    click(fmt::format("door{}/btnGo", FIRST_SCENE));
    advanceUntil([this] { return isOpen<ExplorePopupView>(); });
    click("btnStart");
    advanceUntil(
        [] { return ExploreController::get().getExploreState(FIRST_SCENE) == ExploreDefine::ExploreState::OnExplore; });
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    advanceUntil([&] { return picture() == EXPLORING; });

    // Then an auto run beside it: the picture takes turns every fifteen seconds.
    PetDungeonController::get().openEnter();
    advanceUntil([this] { return isOpen<PetDungeonMissionView>(); });
    click("btnAuto");
    advanceUntil([this] { return isOpen<PetDungeonAutoView>(); });
    click("btnStart");
    advanceUntil([] { return PetDungeonModel::get().isAutoFighting(); });
    advance(1s);
    click("btn_close");
    std::set<int> shown;
    for (int second = 0; second < 32; ++second) {
        advance(1s);
        shown.insert(picture());
    }
    EXPECT_EQ(shown, (std::set<int>{AUTO_FIGHT, EXPLORING}));
}

TEST_F(ActivityHallPlay, ACrowdedSecondLineFoldsItsMergeableButtonsIntoTheMergeFolder) {
    // A merge and a cycle each bring buttons of the second line; a merged server is past its first week.
    gm("level 40");
    gm("openday 9");
    gm("mergeday 1 1");
    gm("cycle 1");
    gm("cyclenext");
    advance(8s);  // the functions of the new level fly to their buttons
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    advanceUntil([this] { return isVisible("btnClassMerge"); });
    EXPECT_TRUE(isVisible("btnMergeActivity")) << "not a mergeable one";
    const std::vector<int> merged = FuncOpenDefine::getSonIds(FuncBtn::Classify_Merge);
    EXPECT_EQ(std::set<int>(merged.begin(), merged.end()),
              (std::set<int>{FuncBtn::FourRevelry, FuncBtn::DupLimitBoss, FuncBtn::DupLimitGril, FuncBtn::MergeRushRank,
                             FuncBtn::MergePayRebate, FuncBtn::MergeCelebration, FuncBtn::OpenServerRank}));
    for (const char* folded : {"btnRevelry", "btnDupLimit", "btnGrilDupLimit", "btnMergeRushRank", "btnMergePayRebate",
                               "btnMergeCelebration", "btnTopSpeedRank"})
        EXPECT_FALSE(isVisible(folded)) << folded;

    click("btnClassMerge");
    advance(0.3s);
    ASSERT_TRUE(isVisible("wtSonBtns"));
    EXPECT_EQ(widget("imgAllBtns").getWidgets().size(), merged.size());
    inspect<HudTopRightView>("merged-second-line");
    // A son acts as its button did.
    const auto rush = std::ranges::find(merged, FuncBtn::MergeRushRank) - merged.begin();
    click(fmt::format("imgAllBtns/btn{}", rush + 1));
    advanceUntil([this] { return isOpen<MergeRankActivityMainView>(); });
}

TEST_F(ActivityHallPlay, AServerMergedInItsOpeningDaysIsPastThemAndItsSecondLineFitsItsPlaces) {
    gm("level 300");
    gm("all");
    gm("openday 2");
    advance(8s);  // the functions of the new level fly to their buttons
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    gm("mergeday 1 1");
    advanceUntil([] { return GameData::get().getMergeDays() == 1; });
    advance(2s);
    EXPECT_GE(GameData::get().getOpenDays(), 9);
    const auto shown = std::ranges::count_if(HudDefine::SecondLineOrder, [this](int btnId) {
        return isVisible(FuncOpenDefine::FuncBtnInfo(btnId)->btnName);
    });
    EXPECT_LE(shown + (isVisible("btnClassMerge") ? 1 : 0), HudDefine::SECOND_LINE_LIMIT);
    EXPECT_TRUE(isVisible("btnMergeActivity"));

    // Nor can its opening come closer to the merge.
    gm("openday 2");
    advance(2s);
    EXPECT_GE(GameData::get().getOpenDays(), 9);
    EXPECT_EQ(GameData::get().getMergeDays(), 1);
}

}  // namespace
