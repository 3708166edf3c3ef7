/*
 * Feeds activity records to the model through the full list and the single state update, then
 * reads back what it keeps, shows and derives from them. Records are stored by id, while each kind
 * points at one record, and that record's state, level and period decide about the button, the
 * tabs, the theme and the texts. Page data arrives separately, after the record, and until then a
 * kind does not count as open. Server time and player level are shared state that the answers
 * depend on, so a change to either alters later results without a new packet.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/Time.h"
#include "protocol/OperateActivityProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/login/LoginController.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"

namespace {

using namespace OperateActivityDefine;

/// 1 May 2018 at midnight, local time.
Time::Stamp mayFirst(int hour = 0, int minute = 0, int second = 0) {
    return Time::toStamp({.year = 2018, .month = 5, .day = 1, .hour = hour, .min = minute, .sec = second});
}

// Offers two ways in, list for the full list and update for a single record, which treat the show
// period differently. The tests mostly ask the model directly, without opening a window.
class OperateRecords : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        MainPlayData::get().level = 30;
    }

    static OperateActivityModel& model() { return OperateActivityController::getModel(); }
    static std::int64_t now() { return GameData::get().getServerTime(); }
    // Shifts the offset by the distance still to go, because now() already includes it. That lets
    // a test set the time repeatedly, forwards or backwards.
    static void setServerTime(std::int64_t time) { GameData::get().serverTimeOffset += time - now(); }

    /// A record running from an hour ago for a day, shown over the same period.
    static OperateActivityRecord record(int id, int type, int state, std::string params = "{}") {
        // The name carries the id, so a tab titled 活动11 shows which record it was made from.
        return {.id = id,
                .activity_type = type,
                .name = "活动" + std::to_string(id),
                .state = state,
                .start_time = now() - Time::HOUR,
                .end_time = now() + Time::DAY,
                .show_start_time = now() - Time::HOUR,
                .show_end_time = now() + Time::DAY,
                .view_params = std::move(params)};
    }
    void list(std::vector<OperateActivityRecord> records) {
        receive(SC_ADMIN_ACTIVITY_INFO{.list = std::move(records)});
    }
    void update(OperateActivityRecord one) { receive(SC_ADMIN_ACTIVITY_STATE_UP{.type = 0, .info = std::move(one)}); }
};

// In the full list a show start 50 seconds after the activity's start is pulled back to that
// start, and a show end a day past its end is cut to that end. The same record sent as an update
// keeps both values. Each way fires its own event once.
TEST_F(OperateRecords, AFullListClampsTheShowPeriodAndAStateUpdateKeepsItAsSent) {
    Heard<Event::OperateActivityInfoInit> inits;
    Heard<Event::OperateActivityStateChanged> changes;
    auto pay = record(11, TypeAccPay, StateOpen);
    pay.show_start_time = pay.start_time + 50;
    pay.show_end_time = pay.end_time + Time::DAY;

    list({pay});
    EXPECT_EQ(model().getActivityData(11)->show_end_time, pay.end_time);
    EXPECT_EQ(model().getActivityData(11)->show_start_time, pay.start_time);
    EXPECT_EQ(inits.size(), 1U);

    update(pay);
    EXPECT_EQ(model().getActivityData(11)->show_end_time, pay.end_time + Time::DAY);
    EXPECT_EQ(model().getActivityData(11)->show_start_time, pay.start_time + 50);
    EXPECT_EQ(changes.size(), 1U);
}

TEST_F(OperateRecords, RecordsAccumulateAndEachKindPointsAtItsLastRecord) {
    list({record(11, TypeAccPay, StateOpen), record(21, TypeLimitBuy, StateOpen)});
    // The second list adds to the first instead of replacing it: record 11 can still be found by
    // id, but its kind now points at 12. A kind without a record gives id 0.
    list({record(12, TypeAccPay, StateReady)});
    EXPECT_NE(model().getActivityData(11), nullptr);
    EXPECT_EQ(model().getActivityTypeToID(TypeAccPay), 12);
    EXPECT_EQ(model().getActivityTypeToID(TypeLimitBuy), 21);
    EXPECT_EQ(model().getActivityTypeToID(TypeAccCost), 0);
    EXPECT_FALSE(model().getActivityDataByType(TypeAccCost));

    // A record of a kind nobody knows is kept and shown nowhere.
    list({record(99, 77, StateOpen)});
    EXPECT_NE(model().getActivityData(99), nullptr);
    EXPECT_EQ(model().getTabList().size(), 0U);
}

TEST_F(OperateRecords, ARecordShowsFromItsLevelAndFromLevelZeroWithoutOne) {
    // The level arrives as the text "31" and is still read as a number. At level 30 only the
    // record without a level passes, and the exact match turns true when the player stands at 31.
    list({record(11, TypeAccPay, StateOpen), record(21, TypeAccCost, StateOpen, R"({"is_show_level": "31"})")});
    EXPECT_TRUE(model().isLvEnough(TypeAccPay));
    EXPECT_FALSE(model().isLvEnough(TypeAccCost));
    EXPECT_FALSE(model().isCurLvJustEqualOpenLv());
    MainPlayData::get().level = 31;
    EXPECT_TRUE(model().isLvEnough(TypeAccCost));
    EXPECT_TRUE(model().isCurLvJustEqualOpenLv());
}

// The button needs only the records, whereas the pages, the red dot and the tabs wait for detail
// data.
TEST_F(OperateRecords, AKindCountsForThePagesOnlyOnceItsDetailDataHasArrived) {
    list({record(11, TypeAccPay, StateOpen), record(21, TypeLimitBuy, StateOpen)});
    EXPECT_TRUE(model().isCanShowEnter());
    EXPECT_FALSE(model().isOpen());
    EXPECT_FALSE(model().isRedOnFunc());
    EXPECT_TRUE(model().getTabList().empty());

    // Even empty detail counts as arrived. One kind with detail is enough to open the window, and
    // the tab list then also includes the rebate, whose openLimit stays true until its own data
    // comes.
    model().setActivityDetail(21, {});
    EXPECT_TRUE(model().isOpen());
    EXPECT_FALSE(model().isCanShowActivity(TypeAccPay));
    const auto tabs = model().getTabList();
    ASSERT_EQ(tabs.size(), 2U);
    EXPECT_EQ(tabs[0].id, TypeAccPay);
    EXPECT_EQ(tabs[0].tabName, "活动11");
    EXPECT_EQ(tabs[0].pageName, "OperateActivityAccPayOrCostView");
    EXPECT_TRUE(tabs[0].openLimit());  // its rows are still to come
    EXPECT_EQ(tabs[1].pageName, "OperateActivityLimitBuyView");
    EXPECT_FALSE(tabs[1].openLimit());
}

TEST_F(OperateRecords, AnAnnouncedRecordShowsTheButtonAndAnEndedOneDoesNot) {
    list({record(11, TypeAccPay, StateEnd)});
    EXPECT_FALSE(model().isCanShowEnter());
    update(record(12, TypeAccCost, StateReady));
    EXPECT_TRUE(model().isCanShowEnter());
    // Same id and state as before, but the required level of 40 is above the player's 30, so the
    // replaced record hides the button again.
    update(record(12, TypeAccCost, StateReady, R"({"is_show_level": 40})"));
    EXPECT_FALSE(model().isCanShowEnter());
}

TEST_F(OperateRecords, TheFirstOpenFestivalKindInTabOrderSetsTheTheme) {
    EXPECT_EQ(OperateActivityController::get().getCurOpenedThemeType(), NoTheme);
    // The wheel is listed first with theme 0, yet theme 1 of the second record wins, because the
    // tab order decides and not the order of arrival. The wheel then counts as closed, since its
    // theme is not the current one. An empty theme argument stands for the current theme.
    list({record(41, TypeFestivalHappyRoll, StateOpen, R"({"theme": "0"})"),
          record(42, TypeMonsterName, StateOpen, R"({"theme": "1"})")});
    EXPECT_EQ(OperateActivityController::get().getCurOpenedThemeType(), THEMME_TYPE_NEWYEAR);
    EXPECT_TRUE(model().getActivityOpen(THEMME_TYPE_NEWYEAR, TypeMonsterName));
    EXPECT_TRUE(model().getActivityOpen({}, TypeMonsterName));
    EXPECT_FALSE(model().getActivityOpen(THEMME_TYPE_COMMON, TypeFestivalHappyRoll));
    EXPECT_FALSE(model().getActivityOpen({}, TypeFestivalHappyRoll));
}

// At level 30 the festival asking for 31 is passed over and the mall's theme 0 applies.
// updateCurOpenedThemeType reports whether the theme changed: false while the level is the same,
// true once 31 is reached. A new level takes effect on the theme through that call.
TEST_F(OperateRecords, AFestivalAboveThePlayersLevelSetsTheThemeOnTheLevelUpThatReachesIt) {
    list({record(42, TypeMonsterName, StateOpen, R"({"theme": 1, "is_show_level": 31})"),
          record(43, TypeFestivalShop, StateOpen, R"({"theme": 0})")});
    EXPECT_EQ(model().getCurOpenedThemeType(), THEMME_TYPE_COMMON);
    EXPECT_FALSE(model().updateCurOpenedThemeType());
    MainPlayData::get().level = 31;
    EXPECT_TRUE(model().updateCurOpenedThemeType());
    EXPECT_EQ(model().getCurOpenedThemeType(), THEMME_TYPE_NEWYEAR);
    // The mall's own theme is no longer the current one.
    EXPECT_FALSE(model().getActivityOpen(THEMME_TYPE_COMMON, TypeFestivalShop));
    EXPECT_FALSE(model().getActivityOpen({}, TypeFestivalShop));
}

TEST_F(OperateRecords, AFestivalWithoutANumericThemeSetsNoTheme) {
    list({record(42, TypeMonsterName, StateOpen, R"({"theme": "snow"})")});
    EXPECT_EQ(model().getCurOpenedThemeType(), NoTheme);
    EXPECT_FALSE(model().getActivityOpen({}, TypeMonsterName));
}

// The show period runs from 1 May 14:00 to 3 May 10:00. That is only 44 hours, but it touches
// three dates and so counts as 3 days. At 09:00 on 2 May just 19 hours have passed, yet it is day
// 2.
TEST_F(OperateRecords, DaysCountCalendarDaysFromTheShowStartsMidnight) {
    auto pay = record(11, TypeAccPay, StateOpen);
    pay.start_time = pay.show_start_time = mayFirst(14);
    pay.end_time = pay.show_end_time = mayFirst(10) + 2 * Time::DAY;
    setServerTime(mayFirst(9) + Time::DAY);
    list({pay});
    EXPECT_EQ(model().getActivityDays(TypeAccPay), 3);
    EXPECT_EQ(model().getActivityCurDay(TypeAccPay), 2);

    // A period starting exactly at midnight is on its first day from its first second.
    pay.show_start_time = mayFirst();
    update(pay);
    setServerTime(mayFirst());
    EXPECT_EQ(model().getActivityCurDay(TypeAccPay), 1);
    // An announced activity has no current day, so the answer is 0 whatever its period says.
    update(record(11, TypeAccPay, StateReady));
    EXPECT_EQ(model().getActivityCurDay(TypeAccPay), 0);
    EXPECT_EQ(model().getActivityDays(TypeAccCost), 0);
}

// Seconds, then minutes, then the hour fall away from the end while they are zero: 20:30:00 stops
// at the minutes and midnight leaves just the date.
TEST_F(OperateRecords, TheOpenTimeTextLeavesOutTrailingZeroFields) {
    const struct {
        Time::Stamp start;
        const char* date;
    } cases[] = {
        {mayFirst(20), "2018年5月1日20时"},
        {mayFirst(20, 30, 15), "2018年5月1日20时30分15秒"},
        {mayFirst(20, 30), "2018年5月1日20时30分"},
        {mayFirst(), "2018年5月1日"},
    };
    for (const auto& each : cases) {
        auto pay = record(11, TypeAccPay, StateReady);
        pay.start_time = each.start;
        update(pay);
        EXPECT_EQ(model().getOpenTimeTips(TypeAccPay), std::string("活动将于") + each.date + "开启") << each.date;
    }
}

TEST_F(OperateRecords, TheEarliestStartAmongThePagesKindsGivesTheOpeningText) {
    EXPECT_FALSE(model().findEarliestOpenActivityTips());
    auto cost = record(21, TypeAccCost, StateReady);
    cost.start_time = mayFirst(8);
    auto sale = record(31, TypeLimitBuy, StateReady);
    sale.start_time = mayFirst(20);
    // The sale at 20:00 is listed before the rebate at 08:00, so taking the first record instead
    // of the earliest would give the wrong text.
    list({sale, cost});
    EXPECT_EQ(model().findEarliestOpenActivityTips(), model().getOpenTimeTips(TypeAccCost));
}

// A quoted "1" switches the recharge button on. A key without a typed field, such as award_list,
// is kept as compact JSON text, so the space in [1001, 2] is gone. Asking for a key that was not
// sent gives an empty string.
TEST_F(OperateRecords, DisplayParametersAreTypedAndTheRestKeptForTheKindsPage) {
    list({record(11, TypeAccPay, StateOpen,
                 R"({"main_back_image": "banner_moneyevent02.jpg", "recharge_button_show": "1",
                     "view_desc1": "累计充值", "award_list": [[1001, 2]]})")});
    const auto& params = model().getActivityData(11)->params;
    EXPECT_EQ(params.main_back_image, "banner_moneyevent02.jpg");
    EXPECT_TRUE(params.recharge_button_show);
    EXPECT_EQ(params.view_desc1, "累计充值");
    EXPECT_EQ(params.other("award_list"), "[[1001,2]]");
    EXPECT_EQ(params.other("view_desc"), "");
}

TEST_F(OperateRecords, UnsafeOrUnreadableParametersAreDroppedAndTheRecordKept) {
    // Twenty nested brackets and a text of 20000 characters are well-formed JSON, refused for
    // their depth and length. The other entries are broken text, an array where an object is
    // expected, and an object followed by more text.
    const std::string deep = std::string(20, '[') + std::string(20, ']');
    const std::string huge = R"({"view_desc": ")" + std::string(20000, 'x') + R"("})";
    const std::vector<std::string> unreadable{"{not json", "[1, 2]", R"({"view_desc": "a"} tail)",
                                              R"({"a": )" + deep + "}", huge};
    int id = 100;
    for (const auto& text : unreadable) {
        list({record(++id, TypeAccPay, StateOpen, text)});
        ASSERT_NE(model().getActivityData(id), nullptr) << text.substr(0, 40);
        // The parameters are dropped as a whole: the "a" that could be read before the trailing
        // text must not survive either.
        EXPECT_TRUE(model().getActivityData(id)->params.others.empty()) << text.substr(0, 40);
        EXPECT_EQ(model().getActivityData(id)->params.view_desc, "") << text.substr(0, 40);
    }
    // A banner has to be a plain file name, so a slash or backslash empties the field. The last
    // literal holds two backslashes, which JSON reads as one: a\b.png.
    for (const char* banner : {"../secret.png", "jpg/other.jpg", "a\\\\b.png"}) {
        update(record(200, TypeAccCost, StateOpen, std::string(R"({"main_back_image": ")") + banner + "\"}"));
        EXPECT_EQ(model().getActivityData(200)->params.main_back_image, "") << banner;
    }
}

TEST_F(OperateRecords, TheReturnToLoginForgetsEveryRecordAndTheTheme) {
    list({record(42, TypeMonsterName, StateOpen, R"({"theme": 1})"), record(11, TypeAccPay, StateOpen)});
    // Detail is given to record 11 so that the window would count as open. The false from isOpen
    // below then comes from the forgetting and not from missing data.
    model().setActivityDetail(11, {});
    LoginController::get().doBackLogin();
    EXPECT_EQ(model().getActivityData(11), nullptr);
    EXPECT_EQ(model().getCurOpenedThemeType(), NoTheme);
    EXPECT_FALSE(model().isCanShowEnter());
    EXPECT_FALSE(model().isOpen());
}

}  // namespace
