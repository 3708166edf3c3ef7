// The festival exchange: rows held bind-exact against their costs and ordered, the red dot raised by the rows and by
// arriving items, the page's buttons and the number window.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "protocol/NewYearActivityProtocol.h"
#include "protocol/OperateActivityProtocol.h"
#include "protocol/PropsProtocol.h"
#include "support/InGame.h"
#include "support/RowLook.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/FestivalExchangeView.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

using namespace OperateActivityDefine;

constexpr int KIT = 32330001;
constexpr int BOOK = 1140001;
constexpr int PILL = 1040001;
// Copper has an item id so that it can stand in a cost, but its amount is read from the player's
// data and not from the bag.
constexpr int COPPER_TID = BagDefine::VirtualItem::Copper;

NewYearActivityModel& model() {
    return NewYearActivityController::getModel();
}

/// A row of its own awards: the book and a pill first, then pills, stones, gems and mount pills.
FestivalExchangeRow row(int index, std::vector<RewardRecord> costs, int limit = 0, int done = 0) {
    // Four sets of awards, taken in turn by an index that starts at 1, so row 5 gets (5 - 1) % 4 =
    // 0, the first set again.
    const std::array<std::vector<RewardRecord>, 4> awards{{{{.tid = BOOK, .num = 2}, {.tid = PILL, .num = 1}},
                                                           {{.tid = 2050001, .num = 5}},
                                                           {{.tid = 2030003, .num = 2}, {.tid = PILL, .num = 2}},
                                                           {{.tid = 35010002, .num = 1}}}};
    // A limit of 0 stands for no limit, so such a row is bounded by its costs alone.
    return {.index = index,
            .awards = awards.at(static_cast<std::size_t>(index - 1) % awards.size()),
            .cost_awards = std::move(costs),
            .max_exchange_times = limit,
            .exchange_times = done};
}

// Keeps the exchange open around the server's present time and offers a bag of kits and a short
// form of the rows as the model orders them.
class FestivalExchangePage : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        const std::int64_t now = GameData::get().getServerTime();
        receive(SC_ADMIN_ACTIVITY_INFO{.list = {{.id = 47,
                                                 .activity_type = TypeFestivalExchange,
                                                 .state = StateOpen,
                                                 .start_time = now - 60,
                                                 .end_time = now + 86400,
                                                 .view_params = R"({"theme": 1})"}}});
    }
    void hold(int boundKits, int freeKits) {
        // Two stacks of one item that differ only in being bound, so a count that ignored the bind
        // would show up as a wrong number.
        receive(SC_BAG_DATA{BagDefine::BagType::BAG,
                            100,
                            {{.id = 1, .tid = KIT, .count = boundKits, .pos = 1, .is_bind = 1},
                             {.id = 2, .tid = KIT, .count = freeKits, .pos = 2}}});
    }
    // Gives index and possible exchanges in the model's order, so that one comparison checks both
    // the sorting and the counts.
    std::vector<std::pair<int, int>> ordered() {
        std::vector<std::pair<int, int>> shown;
        for (const auto& item : model().getExchangeItemList(false))
            shown.emplace_back(item.row.index, item.canExchangeCount);
        return shown;
    }
};

TEST_F(FestivalExchangePage, RowsCountBindExactHoldingsWithinTheirLimitsAndSortByOrderThenIndex) {
    hold(6, 1);
    // Sent out of order on purpose. Rows that can be exchanged come first by index, then row 3,
    // which lacks kits, then row 1, whose limit is used up, although its index is the lowest. Row
    // 2 has neither cost nor limit and gets 999999. Row 6 has a cost of 0 kits, which must be
    // passed over and not divided by.
    receive(SC_AA_EXCHANGE_INFO{.rows = {row(5, {{.tid = KIT, .num = 2, .bind = 1}}, 5),
                                         row(4, {{.tid = KIT, .num = 2, .bind = 1}}, 2),
                                         row(3, {{.tid = KIT, .num = 2, .bind = 0}}), row(2, {}, 0),
                                         row(1, {{.tid = KIT, .num = 1, .bind = 1}}, 3, 3),
                                         row(6, {{.tid = KIT, .num = 0, .bind = 1}, {.tid = KIT, .num = 1}})}});
    // Bound kits buy 3 of row 5 and, within its limit, 2 of row 4; one unbound kit is short of row 3; a cost of no
    // count limits nothing; row 1 is at its limit.
    EXPECT_EQ(ordered(), (std::vector<std::pair<int, int>>{{2, 999999}, {4, 2}, {5, 3}, {6, 1}, {3, 0}, {1, 0}}));
    EXPECT_TRUE(model().isRedOnExchange());
}

TEST_F(FestivalExchangePage, OpeningThePageLowersTheDotAndOnlyItemsCompletingARowRaiseItAgain) {
    hold(0, 0);
    // With no kits held, only row 3 can be exchanged: 12000 copper covers its cost of 5000.
    MainPlayData::get().copper = 12000;
    receive(SC_AA_EXCHANGE_INFO{.rows = {row(1, {{.tid = KIT, .num = 2, .bind = 1}}), row(2, {{.tid = KIT, .num = 5}}),
                                         row(3, {{.tid = COPPER_TID, .num = 5000}}, 1)}});
    EXPECT_TRUE(model().isRedOnExchange()) << "the copper row can be exchanged";
    // Opening the page is enough to lower the dot, although the copper row can still be exchanged.
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::FestivalExchange);
    EXPECT_FALSE(model().isRedOnExchange());
    inspect<FestivalExchangeView>();
    EXPECT_TRUE(RowLook::showsOnlyWholeItems(widget<zel::ScrollView>("pgv"))) << "the third trade is scrolled to";
    close<FestivalActivityView>();
    // Row 1 wants bound kits and row 2 wants five, so three free ones complete neither. The copper
    // row is still open to exchange here, and an arriving item that has nothing to do with it must
    // not raise the dot on its account.
    receive(SC_BAG_UPDATE{.bag_kind = 1, .updates = {{.id = 3, .tid = KIT, .count = 3, .pos = 3}}});
    EXPECT_FALSE(model().isRedOnExchange()) << "three unbound kits complete no row";
    // The same stack, now at the five free kits that row 2 costs.
    receive(SC_BAG_UPDATE{.bag_kind = 1, .updates = {{.id = 3, .tid = KIT, .count = 5, .pos = 3}}});
    EXPECT_TRUE(model().isRedOnExchange());
}

// A currency cost is the player's whole amount of it, which may run to many digits under its picture.
TEST_F(FestivalExchangePage, ACostInCopperCountsThePlayersCopperAndItsCountFitsUnderItsPicture) {
    constexpr std::int64_t COPPER = 23871460;
    hold(0, 3);
    MainPlayData::get().copper = COPPER;
    // The scarcest cost decides: three kits allow 3 exchanges and the copper would allow 4774, so
    // the answer is 3, which the limit of 3 also permits.
    receive(SC_AA_EXCHANGE_INFO{.rows = {row(1, {{.tid = KIT, .num = 1}, {.tid = COPPER_TID, .num = 5000}}, 3)}});
    EXPECT_EQ(ordered(), (std::vector<std::pair<int, int>>{{1, 3}}));
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::FestivalExchange);
    // Held amount against cost, written out in full; this long text is what has to fit under the
    // picture.
    EXPECT_TRUE(showsText("23871460/5000"));
    inspect<FestivalExchangeView>("a copper cost");
}

TEST_F(FestivalExchangePage, TheButtonsAskHowManyTimesAndAGrantShowsTheAwardsTimesTheCount) {
    hold(6, 0);
    // Six bound kits at 2 each allow 3 exchanges of row 1, inside its limit of 5. Row 2 wants nine
    // free kits and there are none, so it stands second on the page.
    receive(SC_AA_EXCHANGE_INFO{
        .rows = {row(1, {{.tid = KIT, .num = 2, .bind = 1}}, 5), row(2, {{.tid = KIT, .num = 9}})}});
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::FestivalExchange);
    click("pgv/1/btnExchange");
    EXPECT_TRUE(showsText("兑换材料不足"));
    EXPECT_FALSE(isOpen<SpringExchangeNumberView>());
    // Lets the refusal's message go by, so that it does not hold up the ones awaited below.
    letMessagesPass();

    click("pgv/0/btnExchange");
    // The number starts at the most that can be exchanged, so one more at once meets the upper
    // bound.
    EXPECT_EQ(textOf("ebNum"), "3");
    inspect<SpringExchangeNumberView>();
    click("wtStep/btnAdd");
    // Messages come one after another.
    advanceUntil([this] { return showsText("已达可选的最大数量"); });
    // Ten less than 3 is below the lowest choice, so the number stops at 1 instead of the step
    // being refused.
    click("wtStep/btnMinus10");
    EXPECT_EQ(textOf("ebNum"), "1");
    click("wtStep/btnReduce");
    advanceUntil([this] { return showsText("数量不能再少了"); });
    // Likewise upwards: 1 + 10 is cut to the 3 that the kits allow.
    click("wtStep/btnPlus10");
    EXPECT_EQ(textOf("ebNum"), "3");
    click("btnExchange");
    EXPECT_EQ(lastSent<CS_AA_EXCHANGE>().times, 3);

    // A result of 0 is a success here, so it is only the unknown index that keeps the award window
    // shut.
    receive(SC_AA_EXCHANGE{.index = 7, .result = 0, .times = 1});
    EXPECT_FALSE(isOpen<GetItemView>()) << "an unknown row changes nothing";
    takeWarnings();
    receive(SC_AA_EXCHANGE{.index = 1, .result = 0, .times = 3});
    EXPECT_TRUE(isOpen<GetItemView>());
    // The three exchanges are added to the row's count. No bag packet has followed, so the six
    // kits and the 5 - 3 = 2 exchanges left keep row 1 at the front of the list.
    EXPECT_EQ(model().getExchangeItemList(false).front().row.exchange_times, 3);
}

}  // namespace
