#include "core/utils/Time.h"
#include "live/support/Playing.h"
#include "zelgame/global/GameData.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"
#include "zelgame/playhall/PlayHallController.h"
#include "zelgame/playhall/model/PlayHallModel.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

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

}  // namespace
