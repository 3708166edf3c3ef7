// The festival mall: its order, its red dot, buying from the list and from the showcase, and the turning showcase.
#include <array>
#include <vector>

#include <gtest/gtest.h>

#include "core/base/EventBus.h"
#include "protocol/NewYearActivityProtocol.h"
#include "protocol/OperateActivityProtocol.h"
#include "support/InGame.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/global/PlayerEvents.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/FestivalMall.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/NewYearActivityMallView.h"
#include "zelgame/operateactivity/model/constData/OperateActivityDefine.h"

namespace {

using namespace OperateActivityDefine;

// The activity's id; a buy from the list sends it back as the text "43".
constexpr int MALL_RECORD = 43;
// These two go in as a good's model. That makes them showcase pieces, while goods with model 0
// appear in the list only.
constexpr int OUTFIT = 21010001;
constexpr int MOUNT = 30010001;

/// A festival's goods by their index: the book first, then pills, stones, gems and mount pills.
int mallGoodOf(int index) {
    // Indexes count from 1 and wrap after six: 6 gives the last entry and 7 the first again.
    constexpr std::array GOODS{1140001, 2050001, 2030003, 35010002, 2010002, 2060001};
    return GOODS.at(static_cast<std::size_t>(index - 1) % GOODS.size());
}

/// Its old price is the one its discount (in tenths, 10 for none) was taken from.
FestivalShopItem good(int index, int priceType, std::int64_t price, int bought, int limit, int model = 0,
                      int discount = 10) {
    // A price type of 0 is gold and 1 is points. A price of 80 at discount 8 gives an old price of
    // 80 * 10 / 8 = 100. The test on discount also keeps a 0 from being divided by, and then, as
    // with 10, the old price equals the new one.
    constexpr int TENTHS = 10;
    return {.index = index,
            .item_tid = model ? model : mallGoodOf(index),
            .num = 1,
            .price_type = priceType,
            .old_price = discount > 0 && discount < TENTHS ? price * TENTHS / discount : price,
            .new_price = price,
            .discount = discount,
            .buy_times = bought,
            .limit_times = limit,
            .type = model};
}

std::vector<int> indexesOf(const std::vector<FestivalShopItem>& list) {
    std::vector<int> indexes;
    for (const auto& entry : list) indexes.push_back(entry.index);
    return indexes;
}

// Asks the controller anew at every call, so a change to the points held shows in the answer even
// when no event was fired.
bool isMallRed() {
    return NewYearActivityController::get().isNewYearActivityMallIsShowRed();
}

class FestivalMallPage : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // The purse that the prices in the tests are weighed against: 100 gold and 300 points.
        MainPlayData::get().gold = 100;
        MainPlayData::get().festival_shop_score = 300;
        const std::int64_t now = GameData::get().getServerTime();
        receive(SC_ADMIN_ACTIVITY_INFO{.list = {{.id = MALL_RECORD,
                                                 .activity_type = TypeFestivalShop,
                                                 .state = StateOpen,
                                                 .start_time = now - 60,
                                                 .end_time = now + 86400,
                                                 .view_params = R"({"theme": 1})"}}});
    }
    void openMall() {
        NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::NewYearActivityMall);
    }
};

// Gold goods 4 and 3 cost 20 and 80, points goods 5 and 2 cost 10 and 30. Good 1 is bought 1 of 1,
// so it goes last although its 50 gold would place it between the first two.
TEST_F(FestivalMallPage, GoldGoodsComeFirstThenPointsGoodsEachByPriceAndTheSoldOutLast) {
    const auto sorted = FestivalMall::sorted({{1, good(1, 0, 50, 1, 1)},
                                              {2, good(2, 1, 30, 0, 1)},
                                              {3, good(3, 0, 80, 0, 2)},
                                              {4, good(4, 0, 20, 0, 2)},
                                              {5, good(5, 1, 10, 0, 1)}});
    EXPECT_EQ(indexesOf(sorted), (std::vector{4, 3, 5, 2, 1}));
}

TEST_F(FestivalMallPage, TheDotShowsWhilePointsBuySomethingUntilTheMallIsLookedAtAndAgainAfterPointsChange) {
    // Only good 1 can light the dot: good 2 costs more than the 300 points held, and good 3 is
    // cheap but sold out.
    receive(SC_SEND_SHOP_INFO{.list = {good(1, 1, 300, 0, 1), good(2, 1, 500, 0, 1), good(3, 1, 10, 1, 1)}});
    EXPECT_TRUE(isMallRed()) << "a price of exactly the points held is affordable";
    openMall();
    EXPECT_FALSE(isMallRed());
    close<FestivalActivityView>();
    // The points are still 300; the event alone undoes the look at the mall and makes the dot due
    // again.
    fireGlobalEvent(Event::UpdateFestivalShopScore{});
    EXPECT_TRUE(isMallRed());
    // One point short of the cheapest good still on sale, and set without an event.
    MainPlayData::get().festival_shop_score = 299;
    EXPECT_FALSE(isMallRed());
}

TEST_F(FestivalMallPage, ABuyIsCheckedAgainstGoldOrPointsAndSendsTheMallsRecord) {
    // Cells count from 0 in sorted order, so goods 1, 2 and 3 stand in cells 0, 1 and 2. Good 4 is
    // sold out and goes behind the two models.
    receive(SC_SEND_SHOP_INFO{.list = {good(1, 0, 80, 0, 2, 0, 8), good(2, 0, 120, 0, 1, 0, 6), good(3, 1, 400, 0, 1),
                                       good(4, 1, 200, 1, 1), good(5, 1, 1200, 0, 1, OUTFIT),
                                       good(6, 1, 1800, 0, 1, MOUNT)}});
    openMall();
    inspect<NewYearActivityMallView>("list");
    click("pgv2/0/BtnBuy");
    EXPECT_EQ(lastSent<CS_FESIVAL_SHOP_BUY>().index, 1);
    EXPECT_EQ(lastSent<CS_FESIVAL_SHOP_BUY>().activity_id, "43");
    // Forgets the first buy, so that the empty check after the next tap speaks of that tap alone.
    clearSent();
    click("pgv2/1/BtnBuy");
    EXPECT_TRUE(sent<CS_FESIVAL_SHOP_BUY>().empty()) << "too little gold";
    game().ui().closeAllTopUI();
    // The mall is opened afresh, so nothing put up by the refused gold buy stands in the way of
    // the points good.
    openMall();
    click("pgv2/2/BtnBuy");
    EXPECT_TRUE(sent<CS_FESIVAL_SHOP_BUY>().empty());
    EXPECT_TRUE(showsText("积分不足"));
}

TEST_F(FestivalMallPage, TheShowcaseTurnsEveryThreeSecondsAndItsBuyButtonPreselectsWhatCanStillBeBought) {
    // Good 3 has no model and stays out of the showcase, which leaves the mount at position 1 and
    // the sold-out outfit at 2.
    receive(SC_SEND_SHOP_INFO{
        .list = {good(1, 1, 100, 1, 1, OUTFIT), good(2, 1, 200, 0, 1, MOUNT), good(3, 0, 10, 0, 5, 0, 5)}});
    openMall();
    const auto& page = view<NewYearActivityMallView>();
    // The showcase follows the list, where the sold-out outfit stands last.
    EXPECT_EQ(page.getShownPosition(), 1);
    advance(std::chrono::milliseconds(2900));
    EXPECT_EQ(page.getShownPosition(), 1);
    // Adds up to 4100 ms: past the three seconds of a turn and short of the six at which the next
    // would come.
    advance(std::chrono::milliseconds(1200));
    EXPECT_EQ(page.getShownPosition(), 2);
    EXPECT_TRUE(isVisible("wtRight/imgSoldOut")) << "the shown outfit is sold out";
    inspect<NewYearActivityMallView>("showcase");

    click("btnBuy");
    ASSERT_TRUE(isOpen<NewYearMallSubView>());
    // The selection counts rows from 1 and is not the good's index: row 1 is the mount, whose
    // index is 2, as the buy below shows.
    EXPECT_EQ(view<NewYearMallSubView>().getSelected(), 1) << "the shown outfit is sold out";
    inspect<NewYearMallSubView>();
    EXPECT_TRUE(isVisible("lvGoods/0/imgBox"));
    EXPECT_FALSE(isVisible("lvGoods/1/imgBox")) << "the sold-out mark stands in the check box's place, not over it";
    // Tapping the sold-out row only brings a notice; the mount stays selected, and so the buy that
    // follows is for the mount.
    click("lvGoods/1/wtGou");
    advanceUntil([this] { return showsText("已售完"); });
    EXPECT_EQ(view<NewYearMallSubView>().getSelected(), 1);
    click("btnBuy");
    EXPECT_EQ(lastSent<CS_FESIVAL_SHOP_BUY>().index, 2);
    EXPECT_EQ(lastSent<CS_FESIVAL_SHOP_BUY>().activity_id, "") << "the choose window names no record";
    advance(std::chrono::seconds(4));
    EXPECT_EQ(page.getShownPosition(), 1) << "after the last comes the first";
}

TEST_F(FestivalMallPage, AChangedGoodUpdatesItsCellAndTheShowcaseLabelsWithoutTurningBack) {
    receive(SC_SEND_SHOP_INFO{.list = {good(1, 1, 100, 0, 1, OUTFIT), good(2, 1, 200, 0, 2, MOUNT)}});
    openMall();
    // One turn has passed, so the mount is shown. Were the showcase rebuilt by the update, it
    // would fall back to position 1.
    advance(std::chrono::milliseconds(4100));
    receive(SC_UPDATE_SHOP_INFO{.list = {good(2, 1, 200, 1, 2, MOUNT)}});
    EXPECT_EQ(view<NewYearActivityMallView>().getShownPosition(), 2);
    EXPECT_TRUE(showsText("1/2"));
    // The update names one good and is merged by index, so the outfit it leaves out is kept and
    // the mount is not added twice.
    EXPECT_EQ(NewYearActivityController::getModel().getActivityShopList().size(), 2U);
}

}  // namespace
