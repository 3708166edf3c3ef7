// The festival against the development server over real sockets: the HUD's festival button appears with a festival
// theme set from the game master's console, the window lists that theme's tabs with their time left, the beast page
// leads to the boss family, and fireworks from the HUD's panel are set off one by one until the panel goes.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/NewYearActivityProtocol.h"
#include "protocol/OperateActivityProtocol.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"
#include "zelgame/common/AwardClaim.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/newYearActivity/NewYearActivityController.h"
#include "zelgame/newYearActivity/model/FestivalLottery.h"
#include "zelgame/newYearActivity/model/FestivalMall.h"
#include "zelgame/newYearActivity/model/NewYearActivityModel.h"
#include "zelgame/newYearActivity/model/constData/NewYearActivityDefine.h"
#include "zelgame/newYearActivity/view/FestivalActivityView.h"
#include "zelgame/newYearActivity/view/FestivalDiscountShopView.h"
#include "zelgame/newYearActivity/view/FestivalExchangeView.h"
#include "zelgame/newYearActivity/view/FestivalHappyRollView.h"
#include "zelgame/newYearActivity/view/FestivalRevelryView.h"
#include "zelgame/newYearActivity/view/HappyRollWindows.h"
#include "zelgame/newYearActivity/view/NewYearActivityBeastView.h"
#include "zelgame/newYearActivity/view/NewYearActivityFireworksView.h"
#include "zelgame/newYearActivity/view/NewYearActivityLotteryView.h"
#include "zelgame/newYearActivity/view/NewYearActivityMallView.h"
#include "zelgame/operateactivity/OperateActivityController.h"
#include "zelgame/tip/view/rewards/GetItemView.h"

namespace {

using NewYearActivityDefine::fireTid_one;
using NewYearActivityDefine::fireTid_two;

// Every test starts at level 40 on the ninth day with the HUD uncovered, and sets its own festival
// theme or fireworks from there. Real sockets let a test cut the connection in the middle of a
// request.
class FestivalPlay : public AgainstServer {
protected:
    FestivalPlay() : AgainstServer(Link::Sockets) {}

    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 40");
        gm("openday 9");  // past the first week, whose buttons would crowd the line
        // The wait comes before the closing, so that windows which open by themselves after the
        // jump in level and day are shut too, and do not lie over the HUD.
        advance(8s);
        game().ui().closeAllTopUIWithoutAllwayAlivie();
        step();
    }

    // The theme the client counts as open now, -1 for none. It depends on the player's level as
    // well as on what the server has set.
    static int theme() { return OperateActivityController::get().getCurOpenedThemeType(); }
    // Reads the client's own bag, so a wait on it ends when the server's change has arrived, not
    // when the request goes out.
    static std::int64_t held(int tid) { return BagController::getModel().getCntByItemTId(tid); }
};

// The theme is changed three times in one session: none, then 0 with a level limit, then 1 while
// the festival window stands open, which has to follow without being opened again.
TEST_F(FestivalPlay, AThemeFromTheConsoleBringsTheButtonAndItsTabsAndTheBeastLeadsToTheBossFamily) {
    gm("festival -1 0");
    advanceUntil([] { return theme() == -1; });
    advance(0.5s);
    EXPECT_FALSE(isVisible("btnSpringFestival"));

    gm("festival 0 41");
    // A theme that must not appear gives nothing to wait for, so a fixed second passes before the
    // check. The player is at level 40, one short of the 41 that the command asks for.
    advance(1s);
    EXPECT_EQ(theme(), -1) << "shown from level 41 only";
    gm("level 41");
    advanceUntil([] { return theme() == 0; });
    // The new level can bring windows of its own, which are closed before the HUD's button is
    // clicked.
    advance(8s);
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    advance(1s);
    click("btnSpringFestival");
    advanceUntil([this] { return isOpen<FestivalActivityView>(); });
    EXPECT_TRUE(showsText("节日首领"));
    EXPECT_TRUE(showsText("6天"));

    // The second number is the level limit: 0 lets the player in at once.
    gm("festival 1 0");
    advanceUntil([this] { return theme() == 1 && showsText("年兽来袭"); });
    EXPECT_TRUE(NewYearActivityController::get().isNewYearBeastActivityOpen());
    EXPECT_TRUE(isOpen<NewYearActivityBeastView>());
    click("btnChallenge");
    advanceUntil([this] { return isOpen<BossFamilyMainView>(); });
    EXPECT_TRUE(isOpen<FestivalActivityView>()) << "its page was opened under the earlier theme";

    // The same way again, but with the festival window opened under theme 1 from the start. Now
    // the challenge button leaves only the boss family open, where before the festival window
    // stayed behind it.
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    advance(0.5s);
    click("btnSpringFestival");
    advanceUntil([this] { return isOpen<NewYearActivityBeastView>(); });
    click("btnChallenge");
    advanceUntil([this] { return isOpen<BossFamilyMainView>(); });
    EXPECT_FALSE(isOpen<FestivalActivityView>());
}

TEST_F(FestivalPlay, FireworksFromTheHudPanelAreSetOffUntilThePanelGoes) {
    gm("fireworks 1");
    advanceUntil([this] { return isOpen<NewYearActivityFireworksView>(); });
    // Taken before the first firework, so that the last check covers what both of them pay.
    const std::int64_t copper = MainPlayData::get().getCopper();
    click("fireClick");
    advanceUntil([] { return held(fireTid_one) == 0; });
    EXPECT_TRUE(isOpen<NewYearActivityFireworksView>()) << "the second is still held";
    // The first kind is used up, so the other one is chosen from the unfolded panel before the
    // next tap. With that one gone too, nothing is left to set off and the panel closes itself.
    click("panel/btnArrow");
    advance(0.3s);
    click("panel/wtIcon3");
    advance(0.3s);
    click("fireClick");
    advanceUntil([this] { return !isOpen<NewYearActivityFireworksView>(); });
    EXPECT_GT(MainPlayData::get().getCopper(), copper);
    EXPECT_TRUE(showsText("燃放了"));
}

TEST_F(FestivalPlay, AGoodIsBoughtWithFestivalPointsFromTheMallsList) {
    gm("festival 1 0");
    gm("festivalpoints 1000");
    advanceUntil([] { return !NewYearActivityController::getModel().getActivityShopList().empty(); });
    // The dot has to be lit before the page opens; otherwise finding it dark afterwards would
    // prove nothing.
    advanceUntil([] { return NewYearActivityController::get().isNewYearActivityMallIsShowRed(); });
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::NewYearActivityMall);
    advanceUntil([this] { return isOpen<NewYearActivityMallView>(); });
    EXPECT_FALSE(NewYearActivityController::get().isNewYearActivityMallIsShowRed()) << "looked at";
    // The page lays its goods out in this order, so a cell's number is the good's place in the
    // sorted list and not its index. If the first good priced in points stands third, its button
    // is "pgv2/2/BtnBuy".
    const auto sorted = FestivalMall::sorted(NewYearActivityController::getModel().getActivityShopList());
    const auto points = std::ranges::find(sorted, FestivalMall::PRICE_POINTS, &FestivalShopItem::price_type);
    ASSERT_NE(points, sorted.end());
    click(fmt::format("pgv2/{}/BtnBuy", points - sorted.begin()));
    // The row found above keeps its count from before the purchase, while the model is asked anew
    // by index each time. The wait ends when the live count is exactly one higher.
    advanceUntil([&points] {
        return NewYearActivityController::getModel().getActivityShopVo(points->index)->buy_times ==
               points->buy_times + 1;
    });
    EXPECT_EQ(MainPlayData::get().getFestivalShopScore(), 1000 - points->new_price);
}

// Four chances are spent over a double tap, a cut connection and two plain draws. The cut leaves
// two possible outcomes, and the checks after it are written to hold for both.
TEST_F(FestivalPlay, ACardIsTurnedOncePerTapEvenAcrossACutConnectionAndTheDrawAwardIsClaimed) {
    gm("festival 1 0");
    gm("festivaldeal");
    gm("festivaldraws 4");
    auto& lottery = NewYearActivityController::getModel().lottery();
    advanceUntil([&lottery] { return lottery.drawsLeft() == 4; });
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::NewYearLottery);
    advanceUntil([this] { return isOpen<NewYearActivityLotteryView>(); });
    // The empty panel of the new deal gathers the cards 2 s later and deals them a second after.
    advance(3.5s);
    advanceUntil([this] { return !view<NewYearActivityLotteryView>().isDealing(); });
    advance(0.5s);
    inspect<NewYearActivityLotteryView>("live");

    // No wait stands between the two taps. Had both been sent, two chances would be gone and the
    // wait for 3 left would not be met by a single turned card.
    click("wtCard1/scLuckCard01/imgClosedCard");
    click("wtCard1/scLuckCard01/imgClosedCard");
    advanceUntil([&lottery] { return lottery.card(1) && lottery.drawsLeft() == 3; });
    advance(1s);
    EXPECT_EQ(lottery.panel().total_draws, 1) << "the second tap, while the first draw waited, sent nothing";

    // The cut follows the tap at once, so the request may or may not have reached the server. If
    // it did, two cards are turned and 2 chances are left; if not, one card and 3 chances.
    click("wtCard2/scLuckCard02/imgClosedCard");
    cutConnection();
    advanceUntil([this] { return isInGame(); });
    advance(2s);
    // Whether or not the server drew, its panel tells: one chance for each turned card.
    const int turned = lottery.card(1) && lottery.card(2) ? 2 : 1;
    EXPECT_EQ(lottery.drawsLeft(), 4 - turned);
    EXPECT_EQ(lottery.panel().total_draws, turned);

    // The page is opened afresh, so the next taps fall on cards laid out from the panel that the
    // server told after the cut.
    game().ui().closeAllTopUIWithoutAllwayAlivie();
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::NewYearLottery);
    advanceUntil([this] { return isOpen<NewYearActivityLotteryView>(); });
    advance(0.5s);
    // Cards 3 and 4 are closed in either outcome. From two turned cards the loop ends at 4 draws
    // with none left, from one at 3 draws with one left, so the award for 3 draws is reached both
    // ways.
    for (const int position : {3, 4}) {
        if (lottery.drawsLeft() == 0) break;
        const int before = lottery.drawsLeft();
        click(fmt::format("wtCard{0}/scLuckCard0{0}/imgClosedCard", position));
        advanceUntil([&lottery, before] { return lottery.drawsLeft() == before - 1; });
        advance(1s);
    }
    EXPECT_EQ(lottery.panel().total_draws, 4 - lottery.drawsLeft());
    EXPECT_GE(lottery.panel().total_draws, 3);
    // The page shows one award for the number of draws at a time. Claiming the one for 3 draws
    // brings up the next, for 6, and that change is the sign that the claim went through.
    ASSERT_EQ(lottery.shownAccAward()->need_times, 3);
    click("btnGift");
    advanceUntil([&lottery] { return lottery.shownAccAward()->need_times == 6; });
}

// Gold spent while the draw runs earns its chances, and the page's money line shows what was spent, not what is held.
TEST_F(FestivalPlay, GoldSpentInTheMallEarnsCardChancesWhichTheMoneyLineCounts) {
    constexpr int GOLD_GOOD = 1;  // 120 gold
    gm("festival 1 0");
    gm("gold 1000");
    auto& model = NewYearActivityController::getModel();
    // The good must be known and the gold must have arrived before the purchases are sent, as they
    // go straight through the controller and not through a page.
    advanceUntil([&model] { return model.getActivityShopVo(GOLD_GOOD) && MainPlayData::get().getGold() == 1000; });
    for (int each = 0; each < 2; ++each) NewYearActivityController::get().onCSFesivalShopBuy(GOLD_GOOD, std::nullopt);
    // Two goods at 120 gold make 240 spent and two chances.
    advanceUntil([&model] { return model.getLotteryTimes() == 2; });
    EXPECT_EQ(model.getLotteryCostGold(), 240);
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::NewYearLottery);
    advanceUntil([this] { return isOpen<NewYearActivityLotteryView>(); });
    // Of the 1000 gold 760 is still held, so a line that showed the gold in hand would not read
    // 240.
    EXPECT_EQ(textOf("wtMoney01/labNum"), "240");
    EXPECT_EQ(textOf("wtMoney02/labNum"), "0");
}

// A player's own log is saved with him, with ids that a restart of the server hands out again; his next draw still
// shows in it.
TEST_F(FestivalPlay, ADrawAfterARestartShowsInTheOwnLogThoughItsSavedRecordsHoldTheIdsHandedOutAgain) {
    gm("festival 1 0");
    gm("festivaldeal");
    gm("festivaldraws 1");
    // This is the character's saved record itself and not a copy: what is pushed here is what the
    // server sends as his own log. It is filled before the page opens and asks for it.
    auto& saved = session().character->kept<SC_SEND_FESTIVAL_DRAW_LOG>().personal;
    for (int id = 1; id <= FestivalLottery::LOG_LENGTH; ++id)
        saved.push_back({.id = id, .time = 1000 + id, .player_name = "旧记录", .item_tid = 1140001, .item_num = 1});
    auto& lottery = NewYearActivityController::getModel().lottery();
    advanceUntil([&lottery] { return lottery.drawsLeft() == 1; });
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::NewYearLottery);
    // The draw waits until the full old log has reached the client, so that the new record really
    // meets old ones with the same ids.
    advanceUntil([&lottery] { return std::ssize(lottery.personalLog()) == FestivalLottery::LOG_LENGTH; });
    advance(3.5s);
    advanceUntil([this] { return !view<NewYearActivityLotteryView>().isDealing(); });
    advance(0.5s);
    click("wtCard1/scLuckCard01/imgClosedCard");
    advanceUntil([&lottery] { return lottery.drawsLeft() == 0; });
    advance(6s);  // the page asks for its logs every 5 s
    // The old records all bear one made-up name and times from 1001 upwards, so any other name at
    // the head can only be the new draw's.
    EXPECT_NE(lottery.personalLog().front().player_name, "旧记录") << "the new draw heads the own log";
}

// The ninth card's prize shows though the server's panel of the new deal comes at once, and the cards are dealt anew.
TEST_F(FestivalPlay, TheNinthCardShowsItsPrizeAndTheCardsAreDealtAnew) {
    gm("festival 1 0");
    gm("festivaldeal");
    gm("festivaldraws 9");
    auto& lottery = NewYearActivityController::getModel().lottery();
    advanceUntil([&lottery] { return lottery.drawsLeft() == 9; });
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::NewYearLottery);
    advanceUntil([this] { return isOpen<NewYearActivityLotteryView>(); });
    advance(3.5s);
    advanceUntil([this] { return !view<NewYearActivityLotteryView>().isDealing(); });
    advance(0.5s);
    // One chance goes with each card: after position 1 there are 8 left, after position 9 none.
    // Waiting for the exact number keeps a tap from falling into an unanswered draw.
    for (int position = 1; position <= FestivalLottery::CARD_COUNT; ++position) {
        click(fmt::format("wtCard{0}/scLuckCard0{0}/imgClosedCard", position));
        advanceUntil([&lottery, position] { return lottery.drawsLeft() == FestivalLottery::CARD_COUNT - position; });
        advance(0.8s);
    }
    EXPECT_TRUE(lottery.isResetCards()) << "the server dealt anew";
    // The model already holds the new deal here, yet the face of the ninth card must still carry
    // its prize. Only afterwards do the waits below look for the closed card and the end of the
    // dealing.
    EXPECT_FALSE(textOf("wtCard9/scLuckCard09/wtFace/labName").empty());
    advanceUntil([this] { return isVisible("wtCard9/scLuckCard09/imgClosedCard"); });
    advanceUntil([this] { return !view<NewYearActivityLotteryView>().isDealing(); });
    // The new deal closes the cards but does not set the count of draws back to 0.
    EXPECT_EQ(lottery.panel().total_draws, FestivalLottery::CARD_COUNT);
}

// Three taps put three pieces of one good into the cart, which is then bought as a whole. The
// price is checked against the total that the model worked out for the cart.
TEST_F(FestivalPlay, ACartFilledLineByLineIsBoughtAtItsTier) {
    gm("festival 1 0");
    gm("gold 5000");
    auto& model = NewYearActivityController::getModel();
    advanceUntil([&model] { return !model.getDiscountAllData().goods.empty(); });
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::FestivalDiscountShop);
    advanceUntil([this] { return isOpen<FestivalDiscountShopView>(); });
    // A copy, because the purchase changes the model's own row and the count from before is needed
    // for comparison.
    const DiscountShopGood first = model.getDiscountAllData().goods.front();
    click("pgv/0/btnAdd");
    advance(0.3s);
    click("pgv/0/btnAdd");
    advance(0.3s);
    click("pgv/0/btnAdd");
    advance(0.3s);
    EXPECT_EQ(model.getDiscountAllData().cartInfos.front().num, 3);
    // Read before the purchase, which empties the cart and with it the total.
    const double total = model.getDiscountDetailInfo().totalPrice;
    const std::int64_t gold = MainPlayData::get().getGold();
    click("btnBuy");
    advanceUntil([&model, &first] { return model.discountShop().good(first.index)->cur_buy == first.cur_buy + 3; });
    EXPECT_TRUE(model.getDiscountAllData().cartInfos.empty());
    // A discount can leave a fraction, and gold is whole, so the charge is rounded up: a total of
    // 100.5 would take 101.
    EXPECT_EQ(MainPlayData::get().getGold(), gold - static_cast<std::int64_t>(std::ceil(total)));
}

// Claims two rows of the first day, then the bar award that their values reach, and last moves on
// to the second day. The row values add up on the bar: 10 from the first, 20 from the second.
TEST_F(FestivalPlay, RevelryRowsAreClaimedFromThePageDayByDayAndTheirValueFillsTheBar) {
    gm("festival 1 0");
    auto& model = NewYearActivityController::getModel();
    advanceUntil([&model] { return model.getRevelryAccAwardDataNum() > 0 && model.isHaveAwardOnRevelryByDay(1); });
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::FestivalRevelry);
    advanceUntil([this] { return isOpen<FestivalRevelryView>(); });
    // Takes whatever stands at the top of the list. That serves for both rows, since a claimed row
    // gives up the first place to one that can be claimed.
    const auto claimFirstRow = [this] {
        click("lv/0/wtBtn/btnGetAward");
        advanceUntil([this] { return isOpen<GetItemView>(); });
        close<GetItemView>();
    };
    claimFirstRow();
    advanceUntil([this] { return textOf("wtTotal/labVal") == "10"; });

    gm("revelry 20 30");
    // State 1 is a row ready to be claimed. Without this wait the click could fall on a list that
    // does not yet have row 2 at its top.
    advanceUntil([&model] {
        const auto rows = model.getRevelryAwardDatasByDay(1);
        return std::ranges::any_of(rows,
                                   [](const RevelryShownRow& row) { return row.row.index == 2 && row.state == 1; });
    });
    claimFirstRow();
    // The total is now 10 + 20 = 30, enough for the first award on the bar.
    advanceUntil([this] { return textOf("wtTotal/labVal") == "30" && isVisible("wtBar/wtAward1/imgChoice"); });
    click("wtBar/wtAward1");
    // State 2 means claimed.
    advanceUntil([&model] { return model.getRevelryAccAwardState(1) == 2; });
    close<GetItemView>();
    click("pgvTabs/1/btnTab2");
    EXPECT_EQ(view<FestivalRevelryView>().getSelectedDay(), 1) << "tomorrow's tab waits for its day";

    // One minute past midnight, which makes it the second day of the festival and opens the tab
    // refused above.
    gm("clockto 0 1");
    advanceUntil([&model] { return model.getRevelryCurDay() == 2; });
    advance(1s);
    click("pgvTabs/1/btnTab2");
    EXPECT_EQ(view<FestivalRevelryView>().getSelectedDay(), 2);
    EXPECT_TRUE(showsText("累计登录"));
}

// The server tells its rows again at a resume; an award that the value reached before the cut stays claimable.
TEST_F(FestivalPlay, ARevelryBarAwardReachedBeforeACutIsStillClaimableAfterIt) {
    gm("festival 1 0");
    gm("revelry 20 30");
    auto& model = NewYearActivityController::getModel();
    advanceUntil([&model] { return model.getRevelryAccAwardDataNum() > 0 && model.isHaveAwardOnRevelryByDay(1); });
    // Claimed through the controller without the page. The two rows bring the 30 that the first
    // bar award needs, and that award is left unclaimed on purpose, as it is what the cut must not
    // lose.
    for (const int row : {1, 2}) NewYearActivityController::get().csRevelryGetAward(row);
    advanceUntil([&model] { return model.getRevelryAccAwardState(1) == AwardClaimState::CanGet; });
    if (isOpen<GetItemView>()) close<GetItemView>();

    cutConnection();
    advanceUntil([this] { return isInGame() && GameData::get().isOnLine(); });
    // Leaves time for the server's rows to come again, so the checks see the state after the
    // resume and not what was left from before it.
    advance(3s);
    EXPECT_EQ(model.getRevelryAccAwardState(1), AwardClaimState::CanGet);
    EXPECT_TRUE(model.isHaveAwardOnRevelry()) << "and the tab's dot says so";
}

TEST_F(FestivalPlay, FestivalItemsAreExchangedThroughTheNumberWindow) {
    gm("festival 1 0");
    gm("festivalkit 10");
    advanceUntil([] { return NewYearActivityController::getModel().isRedOnExchange(); });
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::FestivalExchange);
    advanceUntil([this] { return isOpen<FestivalExchangeView>(); });
    // Kept as a copy from before the exchange, for its index and its count of exchanges.
    const auto first = NewYearActivityController::getModel().getExchangeItemList(false).front();
    click("pgv/0/btnExchange");
    advanceUntil([this] { return isOpen<SpringExchangeNumberView>(); });
    // The number the window proposes is taken as it is, and the row's count must rise by just that
    // many.
    const int times = view<SpringExchangeNumberView>().getNumber();
    click("btnExchange");
    // The row is looked up by its index and not by its place, as an exchange may move it within
    // the list.
    advanceUntil([&first] {
        const auto& items = NewYearActivityController::getModel().getExchangeItemList(false);
        return std::ranges::any_of(items, [&first](const FestivalExchangeItem& item) {
            return item.row.index == first.row.index && item.row.exchange_times > first.row.exchange_times;
        });
    });
    const auto& items = NewYearActivityController::getModel().getExchangeItemList(false);
    // The wait above has already found this row, so the search cannot come back empty.
    const auto after =
        std::ranges::find_if(items, [&first](const auto& item) { return item.row.index == first.row.index; });
    EXPECT_EQ(after->row.exchange_times, first.row.exchange_times + times);
}

// A row that costs copper beside an item counts the player's copper, on the page and on the server alike.
TEST_F(FestivalPlay, ARowThatCostsCopperIsExchangedForThePlayersCopper) {
    constexpr int KIT = 32330002;
    constexpr std::int64_t COPPER = 5000;  // what the row of the second firework asks beside one kit
    gm("festival 1 0");
    // Set to exactly one exchange's price, so that the copper must end at 0 and a second exchange
    // could not be paid.
    server.topic<dev::Players>().set(session(), AttributeConsts::UPDATE_COPPER, COPPER);
    gm(fmt::format("item {} 1", KIT));  // which completes the row
    advanceUntil([] { return NewYearActivityController::getModel().isRedOnExchange(); });
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::FestivalExchange);
    advanceUntil([this] { return isOpen<FestivalExchangeView>(); });
    // Counted beforehand, because the check is for one firework more and not for a total.
    const std::int64_t fireworks = held(fireTid_two);
    click("pgv/0/btnExchange");
    advanceUntil([this] { return isOpen<SpringExchangeNumberView>(); });
    click("btnExchange");
    advanceUntil([fireworks] { return held(fireTid_two) > fireworks; });
    EXPECT_EQ(held(fireTid_two), fireworks + 1);
    EXPECT_EQ(held(KIT), 0);
    EXPECT_EQ(MainPlayData::get().getCopper(), 0);
}

// The wheel's page leads to its rank awards, which name the server's first player by happy value, and to its logs.
TEST_F(FestivalPlay, TheWheelsPageLeadsToItsRankAwardsWithTheFirstPlayerAndToItsLogs) {
    gm("festival 1 0");
    auto& wheel = NewYearActivityController::getModel().happyRoll();
    // The awards are told by the server after the theme begins; the page is opened only once they
    // are there.
    advanceUntil([&wheel] { return !wheel.rankAwards().empty(); });
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::FestivalHappyRoll);
    advanceUntil([this] { return isOpen<FestivalHappyRollView>(); });
    click("btnRankAward");
    // The window opening is not enough: the name of the first player may come later, so both are
    // waited for together. The text reads "first at present", followed by the name.
    advanceUntil([this] { return isOpen<HappyRollRankAwardView>() && showsText("当前第一：花间酒"); });
    inspect<HappyRollRankAwardView>("live");
    game().ui().close<HappyRollRankAwardView>();
    click("btnMoreLogs");
    advanceUntil([this] { return isOpen<HappyRollLogView>(); });
}

// A second player who rolls past the file's rivals heads the ranking, and the first player's rank window names him.
TEST_F(FestivalPlay, ASecondPlayerWhoRollsTheMostHeadsTheRankingInTheFirstPlayersRankWindow) {
    constexpr int TEN_ROLLS = 17;  // 1,700 happy, past the file's first rival
    gm("festival 1 0");
    RawPlayer roller(server, "roller");
    roller.gm("gold 100000");
    // Each request rolls ten times, so 17 of them make 170 rolls at 10 happy value each.
    for (int each = 0; each < TEN_ROLLS; ++each) roller.send(CS_HAPPY_ROLL{.count = 10});
    advance(0.5s);
    // One answer for each request shows that none was refused, for want of gold for instance; with
    // fewer rolls the player might not reach the first place.
    ASSERT_EQ(roller.received<SC_HAPPY_ROLL>().size(), static_cast<std::size_t>(TEN_ROLLS));

    // The first player opens the page only after the rolls are done, so the rank window has to
    // show a standing that came about without him.
    NewYearActivityController::get().openNewYearActivityView(NewYearActivityDefine::FestivalHappyRoll);
    advanceUntil([this] { return isOpen<FestivalHappyRollView>(); });
    click("btnRankAward");
    advanceUntil([&] { return isOpen<HappyRollRankAwardView>() && showsText("当前第一：" + roller.name()); });
}

}  // namespace
