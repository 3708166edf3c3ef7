/*
 * Checks the auction from its price and countdown arithmetic up to the model, the controller and
 * the master window. The first two tests call static functions on literal values; the others use a
 * fixture, feed server messages in through receive(), and then read the model, the sent requests
 * or the open windows. Order matters in those tests, because a message or request acts on the
 * state left by earlier ones. Kind 0 is the guild's auction and kind 1 the server's.
 */
#include "core/GameMode.h"
#include "protocol/AuctionProtocol.h"
#include "support/Heard.h"
#include "support/InGame.h"
#include "zelgame/auction/AuctionController.h"
#include "zelgame/auction/AuctionEvents.h"
#include "zelgame/auction/model/AuctionBids.h"
#include "zelgame/auction/model/AuctionCountdown.h"
#include "zelgame/auction/model/AuctionModel.h"
#include "zelgame/auction/view/AuctionMasterView.h"
#include "zelgame/auction/view/AuctionSideViews.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"

using namespace std::chrono_literals;
using Button = AuctionBids::Button;
using Offer = AuctionBids::Offer;

namespace {

constexpr int STONE = 2030001;

// Builds the model's own value directly, with no message involved. With the defaults, a lot
// without a bid (current 0) takes 100 + 10 = 110 as its next bid, and bids stop at the fixed price
// of 500.
auctionVo lot(std::int64_t current, std::int64_t minimum = 100, std::int64_t step = 10, std::int64_t fixed = 500) {
    return {.index = 1,
            .tid = STONE,
            .num = 1,
            .minPrice = minimum,
            .maxPrice = fixed,
            .curPrice = current,
            .incrPrice = step};
}

// Builds a lot as the server sends it, with the item id as a string. Weight is separate from index
// so that a test can make the sorted order differ from the numbering; owner "0" stands for nobody.
AuctionLotRecord record(int index, int weight, std::int64_t current = 0, std::string owner = "0") {
    return {.index = index,
            .item_tid = std::to_string(STONE),
            .num = 1,
            .min_price = 100,
            .max_price = 500,
            .cur_price = current,
            .incr_price = 10,
            .cur_owner = std::move(owner),
            .ranking_weight = weight};
}

}  // namespace

TEST(AuctionBidsTable, OffersFollowTheLotTheGoldAndWhoHoldsIt) {
    struct Case {
        Button button;
        std::int64_t current;
        std::int64_t gold;
        bool holds;
        Offer offer;
    };
    // Offers are compared whole, so a recharge row also demands that text, amounts and price keep
    // their defaults.
    const Offer recharge{.isRecharge = true};
    // A bid is capped at the fixed price and needs its full amount in gold: from 490 the next bid
    // is 500, so 1000 gold gets the offer and 499 gets recharge. Whoever holds the lot is shown
    // only the remainder: raising from 495 lists 5 where another player sees 500, and buying from
    // 200 lists 500 - 200 = 300. The price field is still 500 in those rows.
    const Case cases[] = {
        {Button::Bid, 0, 1000, false, {.textId = 51016, .amounts = {110}, .price = 110}},
        {Button::Bid, 480, 1000, false, {.textId = 51016, .amounts = {490}, .price = 490}},
        {Button::Bid, 490, 1000, false, {.textId = 51015, .amounts = {500}, .price = 500}},
        {Button::Bid, 490, 499, false, recharge},
        {Button::Bid, 200, 209, false, recharge},
        {Button::Raise, 200, 1000, true, {.textId = 51014, .amounts = {10}, .price = 10}},
        {Button::Raise, 200, 9, true, recharge},
        {Button::Raise, 495, 1000, true, {.textId = 51017, .amounts = {495, 5}, .price = 500}},
        {Button::Raise, 495, 1000, false, {.textId = 51017, .amounts = {495, 500}, .price = 500}},
        {Button::Buy, 200, 1000, true, {.textId = 51017, .amounts = {200, 300}, .price = 500, .buyType = 1}},
        {Button::Buy, 0, 1000, false, {.textId = 51018, .amounts = {500}, .price = 500, .buyType = 1}},
        {Button::Buy, 0, 499, false, recharge},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AuctionBids::offerFor(c.button, lot(c.current), c.gold, c.holds), c.offer)
            << static_cast<int>(c.button) << " at " << c.current;
    }
    EXPECT_EQ(AuctionBids::nextBid(lot(0)), 110);
    // 495 + 10 would be 505, past the fixed price, so the bid stops at 500 and the step below
    // shrinks to 5.
    EXPECT_EQ(AuctionBids::nextBid(lot(495)), 500);
    EXPECT_EQ(AuctionBids::raiseStep(lot(495)), 5);
}

// 3725 s is 1 h 2 min 5 s, and the seconds are dropped once hours are shown; 125 s is 2 min 5 s.
TEST(AuctionCountdownSplit, HoursAndMinutesElseMinutesAndSeconds) {
    EXPECT_EQ(AuctionCountdown::split(3725).first, 1);
    EXPECT_EQ(AuctionCountdown::split(3725).second, 2);
    EXPECT_TRUE(AuctionCountdown::split(3725).inHours);
    EXPECT_EQ(AuctionCountdown::split(125).first, 2);
    EXPECT_EQ(AuctionCountdown::split(125).second, 5);
    EXPECT_FALSE(AuctionCountdown::split(125).inHours);
    // 90000 s is 25 hours, yet the first number is 1: whole days are not counted in it.
    EXPECT_EQ(AuctionCountdown::split(90000).first, 1);
    EXPECT_EQ(AuctionCountdown::split(90000).second, 0);
}

class Auction : public InGame {
protected:
    // Returns a reference to the controller's model, so a test sees the effect of a message
    // without fetching the model again.
    AuctionModel& model() { return AuctionController::getModel(); }
    std::int64_t now() const { return GameData::get().getServerTime(); }
};

TEST_F(Auction, KindsWithoutDataCountAsEndedAndLotsSortByWeight) {
    EXPECT_TRUE(model().isAuctionEnd(0));
    EXPECT_TRUE(model().getAucGoodsInfo(1).empty());
    receive(SC_AUCTION_INFO{0, AuctionModel::openState, now() + 600, {record(1, 3), record(2, 1), record(3, 2)}});
    // A kind of 7 and, on the next line, a state of 9 are outside the values used elsewhere here.
    // Neither may disturb kind 0, and kind 1 must still read as ended.
    receive(SC_AUCTION_INFO{7, AuctionModel::openState, now() + 600, {}});
    receive(SC_AUCTION_INFO{1, 9, now() + 600, {}});
    std::vector<int> order;
    for (const auctionVo& lot : model().getAucGoodsInfo(0)) order.push_back(lot.index);
    // Weights 3, 1 and 2 belong to lots 1, 2 and 3, so ascending weight gives 2, 3, 1.
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
    EXPECT_TRUE(model().isAuctionBegin(0));
    EXPECT_TRUE(model().isAuctionEnd(1));

    Heard<Event::DeleteAucItem> deleted;
    receive(SC_DEL_AUCTION_ITEM{0, 3});
    // The repeated deletion finds no such lot any more and must raise no second event.
    receive(SC_DEL_AUCTION_ITEM{0, 3});
    ASSERT_EQ(deleted.size(), 1U);
    // In the sorted order 2, 3, 1, lot 3 stands at zero-based position 1, which is the value the
    // event carries.
    EXPECT_EQ(deleted.back().index, 1);
}

TEST_F(Auction, TheDividendAndRecordsPageByLogId) {
    receive(SC_AUCTION_BONUS_INFO{12345, now() + 60});
    // The pool alone gives no dividend; the player's own share has to arrive as well.
    EXPECT_EQ(model().getBounsGold(), 0);
    receive(SC_AUCTION_MY_BONUS_INFO{3, 250});
    // The share is in ten-thousandths: 12345 * 250 / 10000 = 308.625, cut down to 308.
    EXPECT_EQ(model().getBounsGold(), 308);

    // The id is optional so that a line without one can be sent too.
    const auto line = [](std::optional<std::int64_t> id) {
        return AuctionLogRecord{.log_id = id, .item_tid = std::to_string(STONE), .num = 1};
    };
    receive(SC_AUCTION_RECORD{0, 0, {line(10), line(9), line(8), line(std::nullopt)}});
    takeErrors();
    EXPECT_TRUE(isOpen<AuctionRecordView>());
    // Its tabs wear the faces of every other tab in the game, the chosen one filled.
    const auto face = [this](std::string_view path) { return findWidget(path)->getBackground(); };
    EXPECT_EQ(face("scTab0/imgSelect"), "tab_selected.png");
    EXPECT_EQ(face("scTab1/imgNormal"), "tab_normal.png");
    receive(SC_AUCTION_RECORD{0, 1, {line(8), line(7)}});
    // The first page leaves 10, 9 and 8, as the line without an id is not kept. The second page
    // repeats 8 and adds 7, so four records remain.
    EXPECT_EQ(model().getRecord().size(), 4U);
    // The oldest id held is 7, and the next page is asked for from one below it.
    EXPECT_EQ(model().getLastRecordId(), 6);
    EXPECT_TRUE(model().isRecordEnd());

    clearSent();
    AuctionController::get().requsetRecord(0, 6);
    // Asking again from the same non-zero id sends nothing, so scrolling at the end of the list
    // cannot repeat a request. Id 0 asks for the first page and goes out both times, which makes 1
    // + 2 = 3 below.
    AuctionController::get().requsetRecord(0, 6);
    EXPECT_EQ(sent<CS_AUCTION_RECORD>().size(), 1U);
    AuctionController::get().requsetRecord(1, 0);
    AuctionController::get().requsetRecord(1, 0);
    EXPECT_EQ(sent<CS_AUCTION_RECORD>().size(), 3U);
}

TEST_F(Auction, OpeningGoesToTheServerAuctionWhileTheGuildsHasEnded) {
    receive(SC_AUCTION_INFO{1, AuctionModel::openState, now() + 3725, {record(1, 1)}});
    AuctionController::get().openEnter(0);
    ASSERT_TRUE(isOpen<AuctionMasterView>());
    // The selected page index counts from one, while the tab data counts from zero.
    EXPECT_EQ(view<AuctionMasterView>()
                  .getTabData()
                  .at(static_cast<std::size_t>(view<AuctionMasterView>().getSelectPageIndex() - 1))
                  .id,
              1);
    inspect<AuctionMasterView>("server");
    EXPECT_EQ(lastSent<CS_AUCTION_BONUS_INFO>().ID, CS_AUCTION_BONUS_INFO::ID);
}

// The window shows the one auction it was opened on: the other tab takes no tap, and says so by its grey.
TEST_F(Auction, TheTabOfTheOtherAuctionIsGreyAndStaysUnchosen) {
    // A waiting auction has not ended, so opening on kind 0 stays there even though the server's
    // auction is already open.
    receive(SC_AUCTION_INFO{0, AuctionModel::waitState, now() + 60, {record(1, 1)}});
    receive(SC_AUCTION_INFO{1, AuctionModel::openState, now() + 600, {record(1, 1)}});
    AuctionController::get().openEnter(0);
    ASSERT_TRUE(isOpen<AuctionMasterView>());
    auto& window = view<AuctionMasterView>();
    EXPECT_FALSE(window.getTabItem(1)->isGrayEnabled()) << "the guild's, shown";
    EXPECT_TRUE(window.getTabItem(2)->isGrayEnabled()) << "the server's, which the strip does not open";
    inspect<AuctionMasterView>("guild, the server's tab grey");
    tap(window.getTabItem(2)->getScreenCenter());
    EXPECT_EQ(window.getSelectPageIndex(), 1);

    // Told at a glance from a slate tab that takes a tap: its caption dims with the face, yet can still be read.
    const double greyed = contrastOf("tab2");
    // Enabling the tabs lets the same caption be measured again without its grey, so both
    // contrasts come from one text on one tab.
    window.setTabsEnabled(true);
    const double open = contrastOf("tab2");
    EXPECT_LT(greyed, open / 2) << "the caption of the tab that takes no tap, against one that does";
    EXPECT_GE(greyed, LEGIBLE_CONTRAST) << "it still names its auction";
}

TEST_F(Auction, ABidWaitsForTheLotsUpdateAndAReturnToLoginForgetsTheAuction) {
    receive(SC_AUCTION_INFO{0, AuctionModel::openState, now() + 600, {record(1, 1)}});
    AuctionController::get().requsetAucBid(0, 1, 0, 110);
    // The second bid is held back while the first is unanswered; the lot's update below releases
    // it.
    AuctionController::get().requsetAucBid(0, 1, 0, 110);
    EXPECT_EQ(sent<CS_AUCTION_BID>().size(), 1U);
    // The new owner is this player's own id, which is what makes the lot count as the player's
    // highest bid.
    receive(SC_UPDATE_AUCTION_ITEM{0, record(1, 1, 110, MainPlayData::get().playerId)});
    EXPECT_TRUE(model().getGoodsInfoByIndex(0, 1)->isHighestBid());
    AuctionController::get().requsetAucBid(0, 1, 0, 10);
    EXPECT_EQ(sent<CS_AUCTION_BID>().size(), 2U);

    receive(SC_AUCTION_MY_BONUS_INFO{3, 250});
    // The auction still had time left, so reading as ended afterwards shows that its data was
    // dropped and not that it ran out.
    game().doBackLogin();
    EXPECT_TRUE(model().isAuctionEnd(0));
    EXPECT_TRUE(model().getAucGoodsInfo(0).empty());
    EXPECT_EQ(model().getBounsGold(), 0);
}
