/*
 * Checks the rows of the hall's daily page: which activity stands for its kind, how state and
 * progress become a row's status and texts, and what the side panel says. A packet updates the
 * activities it names and leaves the others as earlier packets set them, so several tests build up
 * a situation in stages. The player's level is read when a row is built and can hold it back
 * whatever the activity's state.
 */
#include "protocol/PlayHallProtocol.h"
#include "support/InGame.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

namespace Id = PlayHallDefine::ActivityIdList;
namespace Kind = PlayHallDefine::RiChangActivityType;
namespace NoticeState = PlayHallDefine::ActivityNoticeState;

class DailyRows : public InGame {
protected:
    // Level 40 lies above the levels the tests name, 30 for the quiz and 32 for the arena, so rows
    // are not held back unless a test lowers it. The base set-up has to run first.
    void SetUp() override {
        InGame::SetUp();
        MainPlayData::get().level = 40;
    }

    static PlayHallModel& hall() { return PlayHallController::getModel(); }

    static DailyActivityItem rowOfKind(int kind) {
        for (const auto& item : hall().getDailyNeededDatas()) {
            if (item.type == kind) return item;
        }
        // ADD_FAILURE marks the test as failed and goes on, because a fatal ASSERT cannot be used
        // in a function that returns a value. The empty row lets the caller's checks finish.
        ADD_FAILURE() << "no row of kind " << kind;
        return {};
    }
};

TEST_F(DailyRows, EachDailyKindGivesOneRowSortedById) {
    const auto rows = hall().getDailyNeededDatas();
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row.id);
    // One world boss of three, one escort of two; the boss family and the battlefield rows are not daily.
    EXPECT_EQ(ids, (std::vector<int>{Id::JiangHuBang, Id::XuanShangRenWu, Id::MeiRiRenWu, Id::LingShouZhiLuan,
                                     Id::GuildBoss, Id::Exam, Id::WorldBoss1, Id::Convoy1}));
}

TEST_F(DailyRows, AGroupShowsItsFirstNotEndedActivityOrItsLastWhenAllHaveEnded) {
    receive(SC_ACTIVITY_DATA{.list = {{.id = Id::WorldBoss1, .state = NoticeState::End}}});
    EXPECT_EQ(rowOfKind(Kind::WorldBoss).id, Id::WorldBoss2);
    // The first boss is not named again, yet its end still counts; otherwise the row would go back
    // to WorldBoss1. With the three ended, the last one stays on show.
    receive(SC_ACTIVITY_DATA{.list = {{.id = Id::WorldBoss2, .state = NoticeState::End},
                                      {.id = Id::WorldBoss3, .state = NoticeState::End}}});
    EXPECT_EQ(rowOfKind(Kind::WorldBoss).id, Id::WorldBoss3);
}

TEST_F(DailyRows, TheEscortShowsTheRunningSlotElseTheDoubledOne) {
    // Neither slot runs, so the doubled second slot is preferred to the first.
    receive(SC_ACTIVITY_DATA{.list = {{.id = Id::Convoy2, .state = NoticeState::NoStart, .is_double = 1}}});
    EXPECT_EQ(rowOfKind(Kind::HuSongMeiRen).id, Id::Convoy2);
    // A running slot outranks the double: the first slot takes the row, and with 0 of 3 runs used
    // it can still be entered.
    receive(SC_ACTIVITY_DATA{.list = {{.id = Id::Convoy1, .state = NoticeState::Start, .total_progress = 3}}});
    const auto escort = rowOfKind(Kind::HuSongMeiRen);
    EXPECT_EQ(escort.id, Id::Convoy1);
    EXPECT_EQ(escort.name, "护送美人");
    EXPECT_EQ(escort.state, DailyActivityItem::CanGo);
}

TEST_F(DailyRows, StatesFollowTheKindTheProgressAndTheLiveState) {
    // The daily quest is done at 20 of 20 although its activity still runs, so full progress
    // outweighs the live state. The guild boss is merely announced and shows its opening time
    // instead.
    receive(SC_ACTIVITY_DATA{
        .list = {{.id = Id::MeiRiRenWu, .state = NoticeState::Start, .progress = 20, .total_progress = 20},
                 {.id = Id::GuildBoss, .state = NoticeState::Ready},
                 {.id = Id::Exam, .state = NoticeState::End}}});
    const auto daily = hall().getActivityItemInfoInDailyById(Id::MeiRiRenWu);
    EXPECT_EQ(daily.state, DailyActivityItem::Done);
    EXPECT_EQ(daily.progressStr, "次数：20/20");
    const auto boss = hall().getActivityItemInfoInDailyById(Id::GuildBoss);
    EXPECT_EQ(boss.state, DailyActivityItem::NotYet);
    EXPECT_EQ(boss.strContent, "19:30开启");
    EXPECT_EQ(hall().getActivityItemInfoInDailyById(Id::Exam).state, DailyActivityItem::Over);
    EXPECT_EQ(hall().getActivityItemInfoInDailyById(Id::WorldBoss1).state, DailyActivityItem::CanGo);
}

TEST_F(DailyRows, BelowTheJoinLevelARowWaitsWithTheLevelTextAndNoDot) {
    // Below the arena's level 32, the row's text gives the level needed.
    MainPlayData::get().level = 10;
    const auto arena = hall().getActivityItemInfoInDailyById(Id::JiangHuBang);
    EXPECT_FALSE(arena.lvEnough);
    EXPECT_EQ(arena.state, DailyActivityItem::NotYet);
    EXPECT_EQ(arena.strContent, "该功能32级开启");
    EXPECT_FALSE(arena.isRed);
}

TEST_F(DailyRows, ProgressAboveTheTotalIsUnlimitedWithoutTheDoubleBadgeAndNegativesShowAsZero) {
    receive(SC_ACTIVITY_DATA{
        .list = {{.id = Id::Convoy2, .state = NoticeState::Start, .progress = 5, .total_progress = 3, .is_double = 1},
                 {.id = Id::XuanShangRenWu, .progress = -4, .total_progress = 10},
                 {.id = Id::LingShouZhiLuan, .progress = 2, .total_progress = -1}}});
    // 5 of 3 is above the total and reads as unlimited, which also hides the double badge although
    // is_double is set. The same rule covers 2 of -1, while -4 of 10 is shown as 0/10.
    const auto escort = hall().getActivityItemInfoInDailyById(Id::Convoy2);
    EXPECT_EQ(escort.progressStr, "次数：不限");
    EXPECT_FALSE(escort.isDoubleAward);
    EXPECT_EQ(hall().getActivityItemInfoInDailyById(Id::XuanShangRenWu).progressStr, "次数：0/10");
    EXPECT_EQ(hall().getActivityItemInfoInDailyById(Id::LingShouZhiLuan).progressStr, "次数：不限");
}

TEST_F(DailyRows, ThePanelGivesTheLevelTheTimesOrAllDayAndTheAwards) {
    const auto quiz = hall().getActivityRightInfoInDaily(Id::Exam);
    EXPECT_EQ(quiz.needLvStr, "参与等级：30级");
    EXPECT_EQ(quiz.timeStr, "活动时间：17:00-17:11");
    EXPECT_FALSE(quiz.awards.empty());
    // An activity open all day has the words for "all day" in place of a time span.
    EXPECT_EQ(hall().getActivityRightInfoInDaily(Id::MeiRiRenWu).timeStr, "活动时间：全天");
}

}  // namespace
