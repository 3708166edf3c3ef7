// The rebates' rows, the limited sale and the operating window's pages, fed through the real packets.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/utils/Time.h"
#include "protocol/OperateActivityProtocol.h"
#include "protocol/ShopProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "support/RowLook.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/newYearActivity/NewYearActivityEvents.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/operateactivity/OperateActivityEvents.h"
#include "zelgame/operateactivity/model/OperateActivityModel.h"
#include "zelgame/operateactivity/view/OperateActivityAccPayOrCostView.h"
#include "zelgame/operateactivity/view/OperateActivityLimitBuyView.h"
#include "zelgame/operateactivity/view/OperateActivityView.h"

namespace {

using namespace OperateActivityDefine;

constexpr int PAY_ID = 11;
constexpr int COST_ID = 12;
constexpr int SALE_ID = 13;
constexpr int SWORD = 26010002;
constexpr int BOOK = 1140001;
constexpr int LEVEL_PILL = 1040001;
constexpr int MOUNT_PILL = 1050001;

// The three templates differ in what they print around the slash: view_desc2 repeats {2}, so a row
// using it reads full count over full count, while view_desc3 puts {1} before {2} to show progress
// against the goal. The numbers in braces are positions, so one may be left out or used twice.
constexpr const char* PAY_PARAMS =
    R"({"main_back_image": "banner_payreward2.jpg", "recharge_button_show": 1,
        "view_desc1": "活动期间累计充值：<font color='#ffd700'>{0}</font>元宝",
        "view_desc2": "累计充值{0}元宝<font color='#00de2b'>({2}/{2})</font>", "view_desc3": "累计充值{0}元宝<font color='#ff5a4d'>({1}/{2})</font>"})";
constexpr const char* SALE_PARAMS = R"({"view_desc": "距离今日限购结束还有：{0}:{1}:{2}"})";

OperateActivityModel& model() {
    return OperateActivityController::getModel();
}

std::vector<int> indexesOf(const std::vector<OperateAwardRow>& rows) {
    std::vector<int> indexes;
    for (const auto& row : rows) indexes.push_back(row.index);
    return indexes;
}

// The rewards alternate between BOOK and SWORD with rising counts: three awards come out as BOOK
// x1, SWORD x2, BOOK x3. The number of awards decides how many reward slots the page has to show
// for the row.
OperateAwardRow row(int index, int status, std::int64_t condition, int awards = 1) {
    OperateAwardRow made{.index = index, .status = status, .condition = condition};
    for (int at = 0; at < awards; ++at) made.awards.push_back({.tid = at % 2 ? SWORD : BOOK, .num = at + 1});
    return made;
}

/// An item at a price, its original price as its discount badge says (eight tenths: 8折), or twice it without a badge.
LimitSaleItem saleItem(int id, std::string tid, std::int64_t price, std::string limit = "0",
                       std::string discount = "0") {
    constexpr int TENTHS = 10;
    const int tenths = std::atoi(discount.c_str());
    // Multiplying before dividing keeps the precision: 80 at "8" gives 80 * 10 / 8 = 100, and 800
    // at "5" gives 1600. The division truncates, so 50 at "8" gives 62. A badge that is no number,
    // such as "x", reads as 0 through atoi and takes the doubled price, which also keeps zero out
    // of the divisor.
    const std::int64_t original = tenths > 0 && tenths < TENTHS ? price * TENTHS / tenths : price * 2;
    return {.id = id,
            .activity_id = SALE_ID,
            .cycle = 3,
            .item_id = std::move(tid),
            .num = 2,
            .ori_price = original,
            .now_price = price,
            .discount = std::move(discount),
            .is_bind = 1,
            .limit_time = std::move(limit)};
}

// Puts an activity on screen the way the server does, with its record first and then the data for
// its page. The helpers build their times from the current server time, so a test that moves the
// clock has to do so before calling them.
class OperatePages : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Level 30 lies one below the 31 that the level-up test asks for. The 500 gold lies
        // between the sale prices, so the entry at 800 is refused and the one at 80 can be bought.
        MainPlayData::get().level = 30;
        MainPlayData::get().gold = 500;
    }

    static std::int64_t now() { return GameData::get().getServerTime(); }

    // The activity ends in one day, 3 hours and 20 minutes, which the rebate page shows as
    // "1天3小时". The odd 20 minutes keep the hour figure at 3 while a test lets a little time go by.
    static OperateActivityRecord record(int id, int type, int state, std::string params) {
        return {.id = id,
                .activity_type = type,
                .name = type == TypeLimitBuy ? "限时抢购" : "累计充值",
                .state = state,
                .start_time = now() - Time::HOUR,
                .end_time = now() + Time::DAY + 3 * Time::HOUR + 20 * Time::MINUTE,
                .show_start_time = now() - Time::HOUR,
                .show_end_time = now() + Time::DAY,
                .view_params = std::move(params)};
    }

    void startPayRebate(std::vector<OperateAwardRow> rows) {
        receive(SC_ADMIN_ACTIVITY_INFO{.list = {record(PAY_ID, TypeAccPay, StateOpen, PAY_PARAMS)}});
        // The rows are tied to the record by its id, so the record is sent first. A total of 120
        // agrees with the statuses in fiveRows: the conditions 60, 100 and 120 are met, 300 and
        // 600 are not.
        receive(SC_PAY_FEEDBACK{.id = PAY_ID, .cur_val = 120, .rows = std::move(rows)});
    }

    void startSale(std::vector<LimitSaleItem> items) {
        receive(SC_ADMIN_ACTIVITY_INFO{.list = {record(SALE_ID, TypeLimitBuy, StateOpen, SALE_PARAMS)}});
        receive(SC_SALE_ITEM_LIST{.record_id = SALE_ID, .items = std::move(items)});
    }

    // Status 0 is not reached, 1 is claimable and 2 is already claimed. Sorted for display the
    // rows become 3, 4, 2, 5, 1, and the page tests address them by that position, counted from 0.
    // Changing a status or a condition here therefore shifts the paths used in their clicks.
    static std::vector<OperateAwardRow> fiveRows() {
        return {row(1, 2, 60), row(2, 0, 300), row(3, 1, 100, 5), row(4, 1, 120, 2), row(5, 0, 600)};
    }
};

TEST_F(OperatePages, RebateRowsSortClaimableFirstAndClaimedLastAndAClaimMovesItsRow) {
    Heard<Event::OperateActivityEnterVisible> visible;
    startPayRebate(fiveRows());
    EXPECT_EQ(indexesOf(model().getAccPayOrCostItemList(TypeAccPay)), (std::vector{3, 4, 2, 5, 1}));
    EXPECT_TRUE(model().isHaveAwardOnAccAward(TypeAccPay));
    EXPECT_TRUE(model().isRedOnFunc());
    // Only the growth after this point matters, so the count is remembered instead of being
    // compared with a fixed number.
    const auto afterFirst = visible.size();

    // A second list for the same record does not make the HUD re-lay its buttons.
    receive(SC_PAY_FEEDBACK{.id = PAY_ID, .cur_val = 120, .rows = fiveRows()});
    EXPECT_EQ(visible.size(), afterFirst);

    Heard<Event::OperateActivityGotAccPayAward> claimed;
    // Row 4 goes from claimable to claimed and drops from second place to the end, behind row 1,
    // which was claimed before it. The rows not yet reached, 2 and 5, move up.
    receive(SC_FETCH_PAY_FEEDBACK{.id = PAY_ID, .index = 4});
    EXPECT_EQ(indexesOf(model().getAccPayOrCostItemList(TypeAccPay)), (std::vector{3, 2, 5, 1, 4}));
    ASSERT_EQ(claimed.size(), 1U);
    EXPECT_EQ(claimed[0].index, 4);

    // Answers naming no record or no row change nothing.
    receive(SC_FETCH_PAY_FEEDBACK{.id = PAY_ID, .index = 9});
    receive(SC_FETCH_PAY_FEEDBACK{.id = 77, .index = 3});
    receive(SC_FETCH_CONSUME_FEEDBACK{.id = PAY_ID + 100, .index = 3});
    EXPECT_EQ(claimed.size(), 1U);
    EXPECT_EQ(indexesOf(model().getAccPayOrCostItemList(TypeAccPay)), (std::vector{3, 2, 5, 1, 4}));

    // Row 3 was the last one with status 1. Rows 2 and 5 are still open but not reached, so they
    // do not count as an award waiting.
    receive(SC_FETCH_PAY_FEEDBACK{.id = PAY_ID, .index = 3});
    EXPECT_FALSE(model().isHaveAwardOnAccAward(TypeAccPay));
}

// Of the four entries only 2 and 4 stay: "nothing" is no item number and 999999 names no known
// item. Entry 2 stays in spite of its unreadable time limit and discount, both of which become 0.
TEST_F(OperatePages, TheSaleLeavesOutUnknownItemsReadsBadNumbersAsNoneAndMarksWhatWasBought) {
    startSale({saleItem(2, std::to_string(SWORD), 100, "abc", "x"), saleItem(1, "nothing", 10),
               saleItem(3, "999999", 10), saleItem(4, std::to_string(BOOK), 50, "7200", "8")});
    takeErrors();
    const auto& items = model().getLimitSaleItems();
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].item.id, 2);
    EXPECT_EQ(items[0].limitSeconds, 0);
    EXPECT_EQ(items[0].discount, 0);
    EXPECT_EQ(items[1].limitSeconds, 7200);
    EXPECT_EQ(items[1].discount, 8);
    EXPECT_TRUE(model().isRedShowOnLimitBuy());

    Heard<Event::OperateActivityGotLimitBuy> bought;
    // The answer's item_id is matched against the entry's id in the sale, not against the number
    // of the goods sold. The cycle of 0 does not match the items' cycle of 3 either, yet the
    // purchases below are still taken in.
    receive(SC_SHOP_BUY_INFO1{.kind = 0, .cycle = 0, .bought = {{.item_id = "55"}}});
    EXPECT_EQ(bought.size(), 1U) << "an entry that matches no item still refreshes";
    EXPECT_EQ(model().getLimitSaleItems()[0].status, NotBuy);

    receive(SC_SHOP_BUY_INFO1{.kind = 0, .cycle = 0, .bought = {{.item_id = "2"}}});
    // The list is fetched again after each answer because a purchase reorders it: 2, 4 becomes 4,
    // 2.
    EXPECT_EQ(model().getLimitSaleItems()[0].item.id, 4) << "a bought item goes behind the others";
    receive(SC_SHOP_BUY_INFO1{.kind = 0, .cycle = 0, .bought = {{.item_id = "4"}}});
    EXPECT_TRUE(model().isSoldOut());
    EXPECT_FALSE(model().isRedShowOnLimitBuy()) << "nothing left to buy shows no red dot, seen or not";
}

// Follows one claim from the tap to the answer and on to the end of the activity. Positions in
// pgvList are places in the sorted list, while the packet carries the row's own index, so a tap at
// position 0 asks for index 3.
TEST_F(OperatePages, TheRebatePageShowsItsRowsAndClaimsOnlyAClaimableRow) {
    startPayRebate(fiveRows());
    OperateActivityController::get().openEnter();
    ASSERT_TRUE(isOpen<OperateActivityView>());
    advance(100ms);
    inspect<OperateActivityView>("rebate");
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::PagedGridView>("pgvList")))
        << "of five rows, those shown whole";

    EXPECT_TRUE(showsText("累计充值：")) << textOf("rlTotal");
    EXPECT_NE(textOf("rlTime").find("1天3小时"), std::string::npos) << textOf("rlTime");
    // The first row is claimable, with its five rewards; the second has two.
    EXPECT_TRUE(isVisible("pgvList/0/wtAward5"));
    EXPECT_TRUE(isVisible("pgvList/1/wtAward2"));
    EXPECT_FALSE(isVisible("pgvList/1/wtAward3"));

    // Position 2 holds row 2, whose condition of 300 is above the total of 120. The tap is
    // answered with a message and sends nothing.
    click("pgvList/2/btnGet");  // not reached
    EXPECT_TRUE(showsText("未达到领取条件"));
    click("pgvList/4/btnGet");  // claimed
    click("pgvList/0/btnGet");
    EXPECT_TRUE(sent<CS_FETCH_PAY_FEEDBACK>().empty()) << "the claim goes a moment later";
    advance(150ms);
    // By now the first request is on its way but has no answer yet. Had this tap been taken as
    // well, the second wait would give it time to go out and the count below would be 2.
    click("pgvList/0/btnGet");
    advance(150ms);
    ASSERT_EQ(sent<CS_FETCH_PAY_FEEDBACK>().size(), 1U) << "a second tap waits for the answer";
    EXPECT_EQ(lastSent<CS_FETCH_PAY_FEEDBACK>().id, PAY_ID);
    EXPECT_EQ(lastSent<CS_FETCH_PAY_FEEDBACK>().index, 3);

    receive(SC_FETCH_PAY_FEEDBACK{.id = PAY_ID, .index = 3});
    advance(100ms);
    // With row 3 claimed the order is 4, 2, 5, 1, 3, so position 0 now shows the claimable row 4
    // and position 4 the row just claimed.
    EXPECT_EQ(textOf("pgvList/0/btnGet"), "领取奖励");
    EXPECT_EQ(textOf("pgvList/4/btnGet"), "已领取");

    // The state update that ends the only open rebate closes the window.
    receive(SC_ADMIN_ACTIVITY_STATE_UP{.type = 0, .info = record(PAY_ID, TypeAccPay, StateEnd, PAY_PARAMS)});
    advance(100ms);
    EXPECT_FALSE(isOpen<OperateActivityView>());
}

TEST_F(OperatePages, TheSalePageCountsDownToMidnightAndAsksBeforeBuying) {
    // The offset is raised by the difference because now() already contains it. From 21:59:05 to
    // midnight there are 2 hours and 55 seconds, the 02:00:55 expected below. This comes before
    // startSale so that the record's period surrounds the new time.
    GameData::get().serverTimeOffset +=
        Time::toStamp({.year = 2018, .month = 5, .day = 1, .hour = 21, .min = 59, .sec = 5}) - now();
    // The day's four goods, as the development server sells them.
    startSale({saleItem(1, std::to_string(BOOK), 80, "7200", "8"), saleItem(2, std::to_string(SWORD), 800, "0", "5"),
               saleItem(3, std::to_string(LEVEL_PILL), 400, "0", "8"),
               saleItem(4, std::to_string(MOUNT_PILL), 240, "0", "8")});
    OperateActivityController::get().openEnter(TypeLimitBuy);
    advance(100ms);
    inspect<OperateActivityView>("sale");
    EXPECT_EQ(textOf("rlTime"), "距离今日限购结束还有：02:00:55");
    EXPECT_TRUE(isVisible("pgvList/0/imgDiscount"));
    EXPECT_EQ(textOf("pgvList/0/labOriPrice"), "100") << "8折 of the price it is sold at";
    EXPECT_EQ(textOf("pgvList/0/labNowPrice"), "80");
    EXPECT_TRUE(isVisible("pgvList/0/imgLimitTime"));
    EXPECT_FALSE(isVisible("pgvList/1/imgLimitTime"));

    // The price of 800 is checked against the 500 gold at once. The single request counted further
    // down also shows that this tap sent none.
    click("pgvList/1/btnBuy");
    EXPECT_TRUE(showsText("元宝不足")) << "800 gold is more than the player has";
    click("pgvList/0/btnBuy");
    advance(100ms);
    // The entry's limit of 7200 seconds is told as two hours. Nothing is bought until btn_sure
    // confirms it.
    EXPECT_TRUE(showsText("2小时后消失"));
    click("btn_sure");
    ASSERT_EQ(sent<CS_LIMIT_SALE_BUY>().size(), 1U);
    EXPECT_EQ(lastSent<CS_LIMIT_SALE_BUY>().record_id, SALE_ID);
    EXPECT_EQ(lastSent<CS_LIMIT_SALE_BUY>().cycle, 3);
    EXPECT_EQ(lastSent<CS_LIMIT_SALE_BUY>().id, 1);

    receive(SC_SHOP_BUY_INFO1{.kind = 0, .cycle = 3, .bought = {{.item_id = "1"}}});
    advance(100ms);
    // The bought entry moves from position 0 to position 3, the last of four, and its button gives
    // way to the sold-out mark.
    EXPECT_TRUE(isVisible("pgvList/3/imgSoldOut")) << "what is sold goes last";
    EXPECT_FALSE(isVisible("pgvList/3/btnBuy"));
    letMessagesPass();
    inspect<OperateActivityView>("sale-bought");

    // Three entries are still for sale, so the dot is not cleared by the purchase or by opening
    // the page, but by closing it.
    EXPECT_TRUE(model().isRedShowOnLimitBuy());
    close<OperateActivityView>();
    EXPECT_FALSE(model().isRedShowOnLimitBuy()) << "the red dot goes once the page has been seen";
}

TEST_F(OperatePages, OpeningWithNothingToShowTellsWhenTheEarliestActivityStarts) {
    auto later = record(PAY_ID, TypeAccPay, StateReady, "{}");
    later.start_time = Time::toStamp({.year = 2030, .month = 6, .day = 2, .hour = 10});
    auto latest = record(COST_ID, TypeAccCost, StateReady, "{}");
    latest.start_time = later.start_time + Time::DAY;
    // The later starter is listed first, so the expected date can only come from comparing start
    // times. Two different kinds are used because a kind points only at its last record.
    receive(SC_ADMIN_ACTIVITY_INFO{.list = {latest, later}});
    OperateActivityController::get().openEnter();
    EXPECT_FALSE(isOpen<OperateActivityView>());
    EXPECT_TRUE(showsText("2030年6月2日10时"));
}

TEST_F(OperatePages, TheLevelUpThatReachesAnActivitysLevelRebuildsTheWindowAndTheHudButton) {
    receive(SC_ADMIN_ACTIVITY_INFO{.list = {record(PAY_ID, TypeAccPay, StateOpen, R"({"is_show_level": 31})")}});
    // Both listeners are set up after the record has arrived, so the events it causes itself are
    // not counted.
    Heard<Event::OperateActivityInfoInit> inits;
    Heard<Event::OperateActivityEnterVisible> visible;
    // The level is stored before the event is fired, since the event is sent without a level and
    // the check compares the stored one with the activity's 31.
    MainPlayData::get().level = 31;
    fireGlobalEvent(Event::PlayerLevel{});
    EXPECT_EQ(inits.size(), 1U);
    EXPECT_EQ(visible.size(), 1U);
    MainPlayData::get().level = 32;
    fireGlobalEvent(Event::PlayerLevel{});
    EXPECT_EQ(inits.size(), 1U) << "only the level that equals the activity's";
}

// Result 0 brings the failure message and no event; result 1 fires HappyRollAwardGet. The
// configuration goes in first so that the answer's need_active of 2 names a known award.
TEST_F(OperatePages, TheWheelsAwardAnswerTellsAFailureAndPassesASuccessOn) {
    receive(SC_HAPPY_ROLL_CFG{.active_awards = {{.need_active = 2, .tid = 1040001, .num = 1}}});
    OperateActivityController::get().csHappyRoll(10);
    EXPECT_EQ(lastSent<CS_HAPPY_ROLL>().count, 10);
    Heard<Event::HappyRollAwardGet> claimed;
    receive(SC_HAPPY_ROLL_ACTIVE_AWARD{.need_active = 2, .result = 0});
    EXPECT_TRUE(showsText("领取失败"));
    EXPECT_TRUE(claimed.empty());
    receive(SC_HAPPY_ROLL_ACTIVE_AWARD{.need_active = 2, .result = 1});
    EXPECT_EQ(claimed.size(), 1U);
}

}  // namespace
