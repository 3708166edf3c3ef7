/*
 * Drives the auction's windows through server messages and clicks, then checks their texts,
 * positions and visibility. The fixture turns a state and a time left into an auction message, and
 * the tests open a window through the controller or let a received message open it. step() or
 * advance() lets the windows catch up before they are read. The long-list tests fill the lists
 * with wide names and numbers and hand them to inspectThroughList, while the last two tests cover
 * empty and ended auctions.
 */
#include <array>

#include "core/utils/Lang.h"
#include "protocol/AuctionProtocol.h"
#include "support/InGame.h"
#include "support/LongNames.h"
#include "texts/auction.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/auction/AuctionController.h"
#include "zelgame/auction/model/AuctionModel.h"
#include "zelgame/auction/view/AuctionMasterView.h"
#include "zelgame/auction/view/AuctionSideViews.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"

using namespace std::chrono_literals;

namespace {

constexpr int PAGE_STONE = 2030001;
constexpr int PAGE_BEAD = 10010004;
/// The dividend pool: the share of a night's guild auction deals that the war's players divide.
constexpr std::int64_t POOL = 58'620;

// The ranking weight equals the index, so lots appear in index order and lot 1 is cell pgvLots/0.
// Bidders are listed apart from the owner, since a player may have bid and been outbid.
AuctionLotRecord lotRecord(int index, int tid, std::int64_t current, std::string owner,
                           std::vector<std::string> bidders = {}) {
    return {.index = index,
            .item_tid = std::to_string(tid),
            .num = 1,
            .min_price = 100,
            .max_price = 500,
            .cur_price = current,
            .incr_price = 10,
            .cur_owner = std::move(owner),
            .ranking_weight = index,
            .player_list = std::move(bidders)};
}

}  // namespace

class AuctionWindow : public InGame {
protected:
    std::int64_t now() const { return GameData::get().getServerTime(); }
    // Takes the time left in seconds and sends it as an absolute end time on the server's clock.
    // Called without lots, it announces an auction with nothing on sale.
    void kind(int auction, int state, std::int64_t left, std::vector<AuctionLotRecord> lots = {}) {
        receive(SC_AUCTION_INFO{auction, state, now() + left, std::move(lots)});
    }
};

TEST_F(AuctionWindow, LotCellsShowWhoHoldsAndWhatTheButtonsOffer) {
    const std::string self = MainPlayData::get().playerId;
    // This player has bid on the lot but p7 holds it. The fixed price of 1200 has four digits
    // against 500 in the other cells, which gives the column check below prices of different
    // width.
    AuctionLotRecord dearLot = lotRecord(2, PAGE_BEAD, 200, "p7", {self, "p7"});
    dearLot.max_price = 1200;
    kind(0, AuctionModel::openState, 3725,
         {lotRecord(1, PAGE_STONE, 495, self, {self}), dearLot, lotRecord(3, PAGE_STONE, 0, "0")});
    receive(SC_AUCTION_BONUS_INFO{POOL, now() + 600});
    receive(SC_AUCTION_MY_BONUS_INFO{3, 250});
    AuctionController::get().openEnter(0);
    step();
    // Lot 1 stands at 495 and is held by this player, so the step of 10 is cut to the 5 left
    // before 500.
    EXPECT_EQ(textOf("pgvLots/0/labRaisePrice"), "+5");
    // Nobody has bid on lot 3: the next bid is 100 + 10 = 110, while the current price shows the
    // minimum of 100 and not 0.
    EXPECT_EQ(textOf("pgvLots/2/labBidPrice"), "110");
    EXPECT_EQ(textOf("pgvLots/2/labCurPrice"), "100");
    // 3725 s is 1 hour and 2 minutes, each padded to two digits.
    EXPECT_EQ(textOf("labNum1"), "01");
    EXPECT_EQ(textOf("labNum2"), "02");
    // 58620 * 250 / 10000 = 1465.5, and the half is dropped.
    EXPECT_EQ(textOf("labBouns"), "1465") << "2.5 % of the pool";
    // The buy buttons stand in one column, whatever the digits of their prices.
    const auto leftOf = [this](const std::string& path) { return widget<zel::Widget>(path).convertToWorldSpace({}).x; };
    EXPECT_EQ(leftOf("pgvLots/0/btnBuy"), leftOf("pgvLots/1/btnBuy"));
    inspect<AuctionMasterView>("hours");

    // The same kind is announced again while the window is open, so the window must take the new
    // time in place. Below an hour the two numbers become minutes and seconds: 125 s is 2 and 5.
    kind(0, AuctionModel::openState, 125, {lotRecord(3, PAGE_STONE, 0, "0")});
    step();
    EXPECT_EQ(textOf("labNum1"), "02");
    EXPECT_EQ(textOf("labNum2"), "05");
    EXPECT_EQ(textOf("labUnit2"), lang(text::UnitSeconds));
    inspect<AuctionMasterView>("minutes");

    click("btnDetail");
    ASSERT_TRUE(isOpen<AuctionBounsView>());
    EXPECT_EQ(textOf("labPool"), "58620");
    // The moment shown is the one sent with the pool, 600 s after the server time then. A fixed
    // expected text works only while the test clock starts at a fixed time.
    EXPECT_EQ(textOf("labTime"), "2026/01/07 12:10:03") << "the dividend's time is written as every other moment";
    inspect<AuctionBounsView>();

    receive(SC_AUC_TERRITORY_WAR_PLAYER_RANK{.ranks = {{.rank = 1, .player_name = "苏晚晴", .score = 960},
                                                       {.rank = 2, .player_name = "江青崖", .score = 720},
                                                       {.rank = 3, .player_name = "林听雨", .score = 540},
                                                       {.rank = 4, .player_name = "沈寒舟", .score = 310}}});
    click("btnInfo");
    ASSERT_TRUE(isOpen<BounsRankView>());
    EXPECT_EQ(textOf("dialogTitle"), "分红排名") << "it ranks the dividend, by the territory war's scores";
    // Each value stands under the middle of its column's header.
    for (const char* column : {"labName", "labScore"}) {
        // Rows count from zero, so this is the second place. The text's own frame is measured
        // against the column's widget, with 2 units of tolerance for rounding.
        const std::string path = std::string("lvRank/1/") + column;
        EXPECT_NEAR(textFrameOf(path).center().x, widget(path).getDerivedRect().center().x, 2) << column;
    }
    // The first three wear the medals of every other board, the rest their number.
    EXPECT_TRUE(isVisible("lvRank/0/labRank/medal"));
    // Row 2 is third place, the last with a medal; row 3 is the first to show a number.
    EXPECT_TRUE(isVisible("lvRank/2/labRank/medal"));
    EXPECT_FALSE(isVisible("lvRank/3/labRank/medal"));
    EXPECT_EQ(textOf("lvRank/3/labRank/place"), "4");
    inspect<BounsRankView>();
}

TEST_F(AuctionWindow, ALongRecordOfDealsScrollsBesideItsLines) {
    kind(0, AuctionModel::openState, 3600);
    kind(1, AuctionModel::openState, 3600);
    // The longest lot names, fixed prices and unsold lots among deals of six and seven digits.
    constexpr std::array LOTS{1050001, 25010010, 21011001, 35030003, 2230001, 30010001};
    // The end flag marks this page as the last one, so the list is complete with these lines.
    SC_AUCTION_RECORD record{.type = AuctionModel::guildType, .end_flag = 1};
    constexpr int LINES = 18;
    for (int line = 0; line < LINES; ++line) {
        const std::int64_t top = 1'250'000 + line * 37'000;
        const std::int64_t paid = line % 5 == 4 ? 0 : line % 3 == 0 ? top : top - 95'000;
        // Ids and times both fall as the line number grows, which puts the newest deal first.
        // Eighteen lines go through the six items three times.
        record.lines.push_back({.log_id = 900 - line,
                                .item_tid = std::to_string(LOTS.at(static_cast<std::size_t>(line) % LOTS.size())),
                                .num = line % 4 == 1 ? 99 : 1,
                                .max_price = top,
                                .cur_price = paid,
                                .time = now() - line * 5400,
                                .bind = line % 2});
    }
    // No call opens the record window here; the arrival of the records does.
    receive(record);
    step();
    ASSERT_TRUE(isOpen<AuctionRecordView>());
    inspectThroughList<AuctionRecordView>("pgvRecord", "many");
}

TEST_F(AuctionWindow, AFullDividendRankingScrollsOnWholeRows) {
    kind(0, AuctionModel::openState, 3600);
    receive(SC_AUCTION_BONUS_INFO{POOL, now() + 600});
    // The dividend window is opened directly, without the master window beneath it.
    AuctionController::get().openBounsDetail();
    step();
    // Thirty of the war's players, of the longest names, scores of five digits.
    SC_AUC_TERRITORY_WAR_PLAYER_RANK ranks;
    for (int rank = 1; rank <= 30; ++rank) {
        // Scores run from 98765 for the first place down to 62979 for the thirtieth, so the order
        // by score agrees with the rank and the width stays at five digits.
        ranks.ranks.push_back({.rank = rank,
                               .player_name = LongNames::player(static_cast<std::size_t>(rank)),
                               .score = 99'999 - rank * 1'234});
    }
    receive(ranks);
    click("btnInfo");
    ASSERT_TRUE(isOpen<BounsRankView>());
    inspectThroughList<BounsRankView>("lvRank", "many");
}

TEST_F(AuctionWindow, ManyLotsOnSaleAndInPreviewScrollOnWholeRows) {
    // A dozen lots of the longest names, prices of seven digits, held by others or by nobody.
    constexpr std::array LOTS{1050001, 25010010, 21011001, 35030003, 2230001, 30010001};
    std::vector<AuctionLotRecord> lots;
    for (int at = 1; at <= 12; ++at) {
        // Lots 3, 6, 9 and 12 have no bid and no owner. The others run from 1287000 to 1657000,
        // well under the fixed price set below.
        AuctionLotRecord lot = lotRecord(at, LOTS.at(static_cast<std::size_t>(at) % LOTS.size()),
                                         at % 3 == 0 ? 0 : 1'250'000 + at * 37'000, at % 3 == 0 ? "0" : "p7");
        lot.num = at % 2 ? 99 : 1;
        lot.min_price = 1'000'000;
        lot.max_price = 9'999'999;
        lot.incr_price = 10'000;
        lots.push_back(lot);
    }
    // The fixture takes the lots by value, so this call copies them and the same list can serve
    // the preview later.
    kind(0, AuctionModel::openState, 3725, lots);
    AuctionController::get().openEnter(0);
    step();
    inspectThroughList<AuctionMasterView>("pgvLots", "many lots");
    // The master window has to go before the territory war's window is opened, because it hides
    // the HUD.
    close<AuctionMasterView>();

    advance(std::chrono::seconds(2));      // the HUD comes back once the auction, which hides it, has gone
    AreaWarController::get().openEnter();  // the territory war's window, whose 拍卖 asks for a preview
    step();
    AuctionController::get().requsetPreview(1, true);
    // The reply names station 1, the one just asked for.
    receive(SC_AUCTION_PREVIEW{.station_id = 1, .lots = lots});
    step();
    ASSERT_TRUE(isOpen<AuctionPreviewView>());
    inspectThroughList<AuctionPreviewView>("lvPreview", "many");
}

// An auction without lots shows a hint in place of the list. These rows settle which hint it is
// and whether the button to the other auction appears.
TEST_F(AuctionWindow, TheEmptyPanelFollowsTheStateAndThePool) {
    struct Case {
        int auction, state;
        std::int64_t pool;
        int otherState;
        int text;
        bool showsGo;
        const char* name;
    };
    // With the guild's auction open and empty, a pool of 500 means its lots were sold, while a
    // pool of 0 means there were none. The server's auction reads as all sold even with no pool.
    // The button shows only in the guild's rows where the server's auction is open. The "ended"
    // row needs both auctions over, since opening an ended guild auction would otherwise lead to
    // the server's.
    const Case cases[] = {
        {0, AuctionModel::openState, 500, AuctionModel::notOpen, text::AuctionAllSold, false, "open-pool"},
        {0, AuctionModel::openState, 0, AuctionModel::openState, text::AuctionGuildEmpty, true, "open-no-pool"},
        {0, AuctionModel::waitState, 0, AuctionModel::openState, text::AuctionGuildEmpty, true, "waiting"},
        {0, AuctionModel::preparing, 0, AuctionModel::openState, text::AuctionPreparing, true, "preparing"},
        {0, AuctionModel::notOpen, 0, AuctionModel::notOpen, text::AuctionGuildOver, false, "ended"},
        {1, AuctionModel::openState, 0, AuctionModel::notOpen, text::AuctionAllSold, false, "server-open"},
        {1, AuctionModel::waitState, 0, AuctionModel::openState, text::AuctionServerWaits, false, "server-waits"},
    };
    for (const Case& c : cases) {
        kind(c.auction, c.state, 600);
        // Kinds are 0 and 1, so 1 - auction is the other one. Both are set in each round, which
        // overwrites the states left by the previous row.
        kind(1 - c.auction, c.otherState, 600);
        receive(SC_AUCTION_BONUS_INFO{c.pool, now() + 600});
        AuctionController::get().openEnter(c.auction);
        step();
        ASSERT_TRUE(isOpen<AuctionMasterView>()) << c.name;
        EXPECT_EQ(textOf("labEmpty"), lang(c.text)) << c.name;
        EXPECT_EQ(isVisible("btnGo"), c.showsGo) << c.name;
        // The hint stands in the middle of the empty panel, under its picture.
        const engine::Rect panel = widget("wtEmpty").getDerivedRect();
        const engine::Rect hint = textFrameOf("labEmpty");
        EXPECT_NEAR(hint.center().x, panel.center().x, 2) << c.name;
        // The hint sits below the picture and so is not exactly centred in height; a sixth of the
        // panel's height is allowed.
        EXPECT_NEAR(hint.center().y, panel.center().y, panel.height / 6) << c.name;
        inspect<AuctionMasterView>(std::string("empty-") + c.name);
        // The next row opens the window anew, so its page is chosen from that row's states.
        close<AuctionMasterView>();
    }
}

TEST_F(AuctionWindow, EveryWindowClosesOnceBothAuctionsHaveEnded) {
    kind(0, AuctionModel::openState, 2);
    // The server's auction is over from the start, so the guild's is the last one keeping the
    // windows open.
    kind(1, AuctionModel::notOpen, 0);
    AuctionController::get().openEnter(0);
    AuctionController::get().openBounsDetail();
    step();
    // The end time is already past when the state changes. The dividend window must be gone at
    // once, while the master window is checked only after two more seconds.
    receive(SC_UP_AUCTION_STATE{0, AuctionModel::notOpen, now() - 1});
    EXPECT_FALSE(isOpen<AuctionBounsView>());
    advance(2s);
    EXPECT_FALSE(isOpen<AuctionMasterView>());
}
