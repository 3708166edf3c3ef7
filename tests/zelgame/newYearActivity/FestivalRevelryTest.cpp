// The festival revelry's record: rows by day with forward-only states, the accumulated value and its bar, the day to
// select, the red dot, and the claim replies.
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/Time.h"
#include "protocol/NewYearActivityProtocol.h"
#include "protocol/OperateActivityProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/global/GameData.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

using namespace OperateActivityDefine;
using namespace AwardClaimState;

constexpr int LOGINS = 11;
constexpr int TASKS = 6;
constexpr int REVELRY_BOOK = 1140001;

NewYearActivityModel& revelryModel() {
    return NewYearActivityController::getModel();
}

RevelryAchieveRow row(int index, int day, int type, std::int64_t target) {
    return {.index = index,
            .day = day,
            .type = type,
            .target_value = target,
            .content = "完成任务",
            .btnDesc = "前往",
            .awards = {{.tid = REVELRY_BOOK, .num = 1}}};
}

// The order of the rows is kept, so a comparison with a list of indexes also checks the model's
// sorting.
std::vector<int> indexesOf(const std::vector<RevelryShownRow>& rows) {
    std::vector<int> indexes;
    for (const auto& each : rows) indexes.push_back(each.row.index);
    return indexes;
}

class FestivalRevelryData : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // The second day of a three-day activity.
        const std::int64_t now = GameData::get().getServerTime();
        // One day before today's midnight makes the present day 2 at whatever hour the test runs.
        // Day 1 is then past and day 3 still to come.
        const std::int64_t started = Time::getZeroTime(now) - Time::DAY;
        receive(SC_ADMIN_ACTIVITY_INFO{.list = {{.id = 46,
                                                 .activity_type = TypeFestivalRevelry,
                                                 .state = StateOpen,
                                                 .start_time = started,
                                                 .end_time = started + 3 * Time::DAY,
                                                 .show_start_time = started,
                                                 .show_end_time = started + 3 * Time::DAY,
                                                 .view_params = R"({"theme": 1})"}}});
        // Rows 4 and 5 both have a target of 0 and differ in their day, which separates the rule
        // for a missing target from the rule for a day to come. Row 2 needs 20000, enough for its
        // progress text to use the short form in ten thousands.
        receive(SC_AA_REVELRY_ACHIEVE_CFG{
            .rows = {row(1, 1, LOGINS, 1), row(2, 1, TASKS, 20000), row(3, 2, TASKS, 5), row(4, 3, LOGINS, 0),
                     row(5, 2, LOGINS, 0)},
            .acc_awards = {{.index = 1, .item_tid = REVELRY_BOOK, .num = 2, .target_value = 30},
                           {.index = 2, .item_tid = REVELRY_BOOK, .num = 5, .target_value = 90}}});
    }
};

TEST_F(FestivalRevelryData, ProgressRaisesRowsOnlyForwardAndALaterDayNeverCounts) {
    EXPECT_EQ(revelryModel().getRevelryCurDay(), 2);
    EXPECT_EQ(revelryModel().getRevelryDays(), 3);
    EXPECT_TRUE(revelryModel().isHaveAwardOnRevelryByDay(2)) << "a row without target is claimable on its day";
    EXPECT_FALSE(revelryModel().isHaveAwardOnRevelryByDay(3)) << "day 3 has not come";

    Heard<Event::FestivalRevelryUpdateItems> items;
    // One packet changes two rows: row 3 becomes claimable since 12000 passes its target of 5, and
    // row 5 becomes claimed by its finished index. They are announced in a single event.
    receive(SC_AA_REVELRY_ACHIEVE{.progress = {{.type = TASKS, .cur_progress = 12000, .finish_index = {5}}}});
    EXPECT_EQ(items.size(), 1U);
    const auto dayTwo = revelryModel().getRevelryAwardDatasByDay(2);
    EXPECT_EQ(indexesOf(dayTwo), (std::vector{3, 5})) << "claimable first, then by state";
    EXPECT_EQ(dayTwo.front().state, CanGet);
    // Row 2 is the last of day 1, still short of its target. Its text divides both numbers by ten
    // thousand, so 12000 of 20000 reads as 1.2 of 2.
    EXPECT_NE(revelryModel().getRevelryAwardDatasByDay(1).back().desc.find("(1.2万/2万)"), std::string::npos);

    // A progress of 3 would no longer meet row 3's target of 5. The row keeps the state it has
    // reached, and no event is raised because no state changed.
    receive(SC_AA_REVELRY_ACHIEVE{.progress = {{.type = TASKS, .cur_progress = 3}}});
    EXPECT_EQ(items.size(), 1U) << "a lower progress changes nothing";
    EXPECT_EQ(revelryModel().getRevelryAwardDatasByDay(2).front().state, CanGet);
}

TEST_F(FestivalRevelryData, TheValueRaisesBarAwardsAndALowerOneOnlyLowersTheTotal) {
    receive(SC_AA_REVELRY_ACHIEVE{.acc_value = 40});
    EXPECT_EQ(revelryModel().getRevelryAccAwardState(1), CanGet);
    EXPECT_EQ(revelryModel().getRevelryAccAwardState(2), CanNotGet);
    // The total is the need of the last bar award, 90, and not the sum of the needs, which would
    // be 120.
    EXPECT_EQ(revelryModel().getRevelryAccAwardData().totalVal, 90);
    // The shown value follows the packet down to 10, below the first award's need of 30. The
    // award's state still goes forward to claimed, because states are never worked out backwards
    // from a lower value.
    receive(SC_AA_REVELRY_ACHIEVE{.acc_value = 10, .claimed = {1}});
    EXPECT_EQ(revelryModel().getRevelryAccAwardData().curVal, 10);
    EXPECT_EQ(revelryModel().getRevelryAccAwardState(1), AlreadyGot);
}

TEST_F(FestivalRevelryData, TheDayToSelectIsTheStartWhileItHasAClaimElseTheFirstThatHasOne) {
    // A login progress of 1 meets row 1 on day 1, and row 5 is already claimed. Starting from day
    // 2, which has nothing, the search goes to the first day with a claim, and that can be an
    // earlier day.
    receive(SC_AA_REVELRY_ACHIEVE{.progress = {{.type = LOGINS, .cur_progress = 1, .finish_index = {5}}}});
    EXPECT_EQ(revelryModel().getRevelryNextSelectedIndexSmart(2), 1) << "day 1's login row";
    EXPECT_EQ(revelryModel().getRevelryNextSelectedIndexSmart(1), 1);
    receive(SC_AA_REVELRY_ACHIEVE_AWARD{.index = 1, .result = 1});
    EXPECT_EQ(revelryModel().getRevelryNextSelectedIndexSmart(2), 2) << "nothing to claim: the start day";
    EXPECT_FALSE(revelryModel().isHaveAwardOnRevelry());
}

TEST_F(FestivalRevelryData, ClaimRepliesApplyOnlyWhenGrantedAndAnUnknownIndexChangesNothing) {
    Heard<Event::FestivalRevelryGetAward> granted;
    // Row 5 is claimable from the start, as it has no target and its day has come. A result of 0
    // must therefore leave it alone and raise no event, and only the same reply with result 1
    // carries its awards to the listeners.
    receive(SC_AA_REVELRY_ACHIEVE_AWARD{.index = 5, .result = 0});
    EXPECT_TRUE(granted.empty());
    receive(SC_AA_REVELRY_ACHIEVE_AWARD{.index = 5, .result = 1});
    ASSERT_EQ(granted.size(), 1U);
    EXPECT_EQ(granted.front().awards.front().tid, REVELRY_BOOK);
    receive(SC_AA_REVELRY_ACHIEVE_AWARD{.index = 77, .result = 1});
    receive(SC_AA_REVELRY_ACHIEVE{.acc_value = 40});
    receive(SC_AA_REVELRY_TARGET_AWARD{.index = 1, .result = 1});
    EXPECT_TRUE(isOpen<GetItemView>()) << "the bar's award shows at once";
    EXPECT_EQ(revelryModel().getRevelryAccAwardState(1), AlreadyGot);
    // The warnings logged on the way are taken here without a check of their text.
    takeWarnings();
}

}  // namespace
