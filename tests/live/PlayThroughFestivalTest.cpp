// The festival's pages from the HUD, each of them reached, and the hall's: the revelry page pays the day's login and
// its value fills the bar, and the exchange page turns the festival's materials into its award through the number
// window.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "live/support/PlayThrough.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/view/FestivalExchangeView.h"

namespace {

/// The revelry's row of the first day that the login fulfils, and what it adds to the revelry's value.
constexpr int LOGIN_ROW = 1;
constexpr auto LOGIN_VALUE = "10";
constexpr int REVELRY_CLAIMABLE = 1;
/// The festival's materials of each kind that its drops have given.
constexpr auto MATERIALS = "festivalkit 10";

std::int64_t inBag(int tid) {
    return BagModel::get().getCntByItemTId(tid);
}

NewYearActivityModel& festival() {
    return NewYearActivityController::getModel();
}

}  // namespace

// Every page of the festival and of the activity hall, each from its window's tab after the HUD's button.
TEST_F(PlayThrough, EachPageOfTheFestivalAndOfTheActivityHallIsReachedFromTheHud) {
    startTheFestival();
    openTheFestival();
    for (const auto page : {"NewYearActivityBeastView", "NewYearActivityLotteryView", "NewYearActivityMallView",
                            "NewYearFestivalFrontPageView", "FestivalDiscountShopView", "FestivalRevelryView",
                            "FestivalExchangeView", "FestivalHappyRollView"}) {
        tapTab(page);
    }
    backToHud();

    tapHud("btnPlayHall");
    waitFor("PlayHallView");
    for (const auto page : {"DailyTabView", "TimeTableView", "BattleFieldTabView"}) tapTab(page);
    backToHud();
}

TEST_F(PlayThrough, TheFestivalsRevelryPagePaysTheDaysLoginAndItsExchangePageTurnsMaterialsIntoItsAward) {
    startTheFestival();
    gm(MATERIALS);
    awaitThat("the revelry's rows", [] { return festival().isHaveAwardOnRevelryByDay(1); });
    openTheFestival();
    tapTab("FestivalRevelryView");
    advance(0.5s);
    const auto rows = festival().getRevelryAwardDatasByDay(1);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().row.index, LOGIN_ROW) << "the claimable login row leads the day";
    EXPECT_EQ(rows.front().state, REVELRY_CLAIMABLE);
    click("lv/0/wtBtn/btnGetAward");
    waitFor("GetItemView");
    putGainsAway();
    awaitThat("the revelry's value", [this] { return textOf("wtTotal/labVal") == LOGIN_VALUE; });
    EXPECT_FALSE(festival().isHaveAwardOnRevelryByDay(1)) << "nothing more to claim today";

    tapTab("FestivalExchangeView");
    advance(0.5s);
    const FestivalExchangeItem first = festival().getExchangeItemList(false).front();
    ASSERT_FALSE(first.row.awards.empty());
    const auto& award = first.row.awards.front();
    const std::int64_t awardHeld = inBag(award.tid);
    std::vector<std::int64_t> costsHeld;
    for (const auto& cost : first.row.cost_awards) costsHeld.push_back(inBag(cost.tid));
    click("pgv/0/btnExchange");
    waitFor("SpringExchangeNumberView");
    const int times = game().ui().findView<SpringExchangeNumberView>()->getNumber();
    click("btnExchange");
    awaitThat("the exchange", [&first, times] {
        const auto& items = festival().getExchangeItemList(false);
        const auto row = std::ranges::find_if(
            items, [&first](const FestivalExchangeItem& item) { return item.row.index == first.row.index; });
        return row != items.end() && row->row.exchange_times == first.row.exchange_times + times;
    });
    awaitThat("the award in the bag", [&] { return inBag(award.tid) == awardHeld + award.num * times; });
    for (std::size_t cost = 0; cost < costsHeld.size(); ++cost) {
        const auto& paid = first.row.cost_awards.at(cost);
        EXPECT_EQ(inBag(paid.tid), costsHeld.at(cost) - paid.num * times) << "the cost of " << paid.tid;
    }
    backToHud();
}
