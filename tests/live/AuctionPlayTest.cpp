/*
 * Plays the guild auction (number 0) and the server auction (number 1) from two sides: the client
 * under test bids through its windows, while a second player sends bare bid messages to the same
 * server. Each test sets both purses by game master command, lets time pass so that answers reach
 * the client, then compares the client's lots with the gold the server holds. What ties the
 * bidding checks together is that gold only changes place: a bid leaves the purse, is held, and
 * comes back when it is outbid or withdrawn.
 */
#include <fmt/format.h>

#include "core/net/Net.h"
#include "devserver/topics/auction/Auctions.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/AuctionProtocol.h"
#include "zelgame/auction/AuctionController.h"
#include "zelgame/auction/model/AuctionBids.h"
#include "zelgame/auction/model/AuctionModel.h"
#include "zelgame/auction/view/AuctionMasterView.h"
#include "zelgame/auction/view/AuctionSideViews.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/tip/view/TipDialogView.h"

using namespace std::chrono_literals;

namespace {

class AuctionPlay : public AgainstServer {
protected:
    // Sockets give the client a real connection that a test can cut; the answers on it need time
    // to arrive, hence the advance after almost every step.
    AuctionPlay() : AgainstServer(Link::Sockets, {.bots = 2}) {}

    // The guild is joined before the auctions start, and the last second lets the lots reach the
    // client. Second players join guild 1 as well, to bid on the same guild lots.
    void SetUp() override {
        AgainstServer::SetUp();
        gm("level 60");
        gm("gold 5000");
        gm("guildjoin 1 5");
        gm("auction 0 2");
        gm("auction 1 2");
        advance(1s);
    }

    static AuctionModel& auctions() { return AuctionController::getModel(); }
    // Looked up anew at each call, so it shows the lot as the latest answer left it; a test that
    // needs earlier values copies the auctionVo. The list must not be empty.
    const auctionVo& firstLot() { return auctions().getAucGoodsInfo(0).front(); }
};

}  // namespace

TEST_F(AuctionPlay, BiddersOutbidEachOtherTheHolderRaisesOneBuysOutrightAndTheEndClosesTheWindows) {
    RawPlayer rival(server, "rival");
    rival.gm("level 60");
    rival.gm("gold 5000");
    rival.gm("guildjoin 1 5");
    advance(1s);
    dev::Character& self = *session().character;
    // Held gold counts too, so a bid of 100 takes 100 from a purse and adds 100 here, leaving the
    // sum as it was. The character is bound by reference before the cut and read after the resume,
    // so it has to outlive the connection.
    const auto total = [&] { return goldOf(self) + rival.gold() + server.topic<dev::Auctions>().heldGold(); };
    const std::int64_t before = total();

    click("btnAuction");  // the HUD's, shown while an auction runs
    advance(1s);
    ASSERT_TRUE(isOpen<AuctionMasterView>());
    ASSERT_GE(auctions().getAucGoodsInfo(0).size(), 2U);
    inspect<AuctionMasterView>("lots");
    const int lot = firstLot().index;
    click("pgvLots/0/btnBid");
    click("btn_sure");
    advance(0.5s);
    EXPECT_TRUE(firstLot().isHighestBid());

    // The fields are the auction, the lot's index, whether to buy outright, and the price. The
    // price comes from the client's copy of the lot, which must already show the player's own bid.
    rival.send(CS_AUCTION_BID{0, lot, 0, AuctionBids::nextBid(firstLot())});
    advance(0.5s);
    EXPECT_FALSE(firstLot().isHighestBid());
    EXPECT_TRUE(firstLot().isParted());
    EXPECT_EQ(total(), before);
    inspect<AuctionMasterView>("outbid");

    // A cut connection sends nothing again by itself; the resume brings the lots back as the server holds them.
    click("pgvLots/0/btnBid");
    cutConnection();
    advanceUntil([this] { return isInGame(); });
    advance(2s);
    EXPECT_EQ(total(), before);
    // The confirmation opened before the cut may still stand; it is closed so that the next
    // btn_sure answers the new bid.
    if (isOpen<TipDialogView>()) close<TipDialogView>();

    click("pgvLots/0/btnBid");
    click("btn_sure");
    advance(0.5s);
    ASSERT_TRUE(firstLot().isHighestBid());
    const std::int64_t held = firstLot().curPrice;
    click("pgvLots/0/btnRaise");
    click("btn_sure");
    advance(0.5s);
    // The holder raises his own bid by one step: held at 120 with a step of 10, the lot then
    // stands at 130.
    EXPECT_EQ(firstLot().curPrice, held + firstLot().incrPrice);
    rival.send(CS_AUCTION_BID{0, lot, 0, 1});  // no longer the next bid: refused
    advance(0.5s);
    EXPECT_EQ(total(), before);

    // A copy, since the purchase takes the lot out of the list; it is then sought by index, not by
    // place.
    const auctionVo second = auctions().getAucGoodsInfo(0).at(1);
    rival.send(CS_AUCTION_BID{0, second.index, 1, second.maxPrice});
    advance(0.5s);
    EXPECT_FALSE(auctions().getGoodsInfoByIndex(0, second.index));
    EXPECT_EQ(total(), before);

    const int won = firstLot().tid;
    const std::int64_t had = BagController::getModel().getCntByItemTId(won);
    gm("auction 0 0");
    gm("auction 1 0");
    // The end reaches the client over a socket, and its count-down then closes the window: wait for both.
    advanceUntil([&] { return BagController::getModel().getCntByItemTId(won) > had && !isOpen<AuctionMasterView>(); });
    EXPECT_EQ(total(), before);
}

TEST_F(AuctionPlay, TheRecordsTheDividendAndItsRankingShowWhatTheServerKeeps) {
    gm("auction 0 0");
    advance(1s);
    AuctionController::get().openEnter(0);
    advance(1s);
    click("btnRecord");
    advance(1s);
    ASSERT_TRUE(isOpen<AuctionRecordView>());
    // The player has bid on nothing in this test, and the list shown first is empty; the one
    // behind scTab0 is not.
    EXPECT_TRUE(auctions().getRecord().empty());
    inspect<AuctionRecordView>("empty");
    click("scTab0");
    advance(1s);
    EXPECT_FALSE(auctions().getRecord().empty());
    inspect<AuctionRecordView>("guild");
    close<AuctionRecordView>();
    AuctionController::get().openBounsDetail();
    advance(0.5s);
    click("btnInfo");
    advance(1s);
    EXPECT_TRUE(isOpen<BounsRankView>());
    inspect<BounsRankView>("live");
    AuctionController::get().requsetPreview(1, true);
    advance(1s);
    EXPECT_TRUE(isOpen<AuctionPreviewView>());
    inspect<AuctionPreviewView>();
}

// Both auctions follow the territory war: a player below its level bids and buys nothing, whatever he sends.
TEST_F(AuctionPlay, BelowTheTerritoryWarsLevelNoBidIsTaken) {
    RawPlayer novice(server, "novice");  // at level 30
    novice.gm("gold 5000");
    novice.gm("guildjoin 1 5");
    advance(1s);
    ASSERT_FALSE(auctions().getAucGoodsInfo(1).empty());
    const auctionVo guildLot = firstLot();
    const auctionVo serverLot = auctions().getAucGoodsInfo(1).front();
    const std::int64_t gold = novice.gold();
    novice.send(CS_AUCTION_BID{0, guildLot.index, 0, AuctionBids::nextBid(guildLot)});
    novice.send(CS_AUCTION_BID{1, serverLot.index, 1, serverLot.maxPrice});
    advance(0.5s);
    EXPECT_EQ(novice.gold(), gold);
    EXPECT_EQ(firstLot().curPrice, guildLot.curPrice);
    EXPECT_TRUE(auctions().getGoodsInfoByIndex(1, serverLot.index)) << "the lot is not bought";

    novice.gm("level 50");
    // The same bid as before, priced from the old copy: the refusal left the lot unchanged, so
    // only the level differs.
    novice.send(CS_AUCTION_BID{0, guildLot.index, 0, AuctionBids::nextBid(guildLot)});
    advance(0.5s);
    EXPECT_EQ(novice.gold(), gold - AuctionBids::nextBid(guildLot)) << "at the war's level it is taken";

    gm("auction 0 1");  // the guild auction closes and waits for its next round: its lots go to their holders
    advance(0.5s);
    // Read after the closing, so that whatever the settlement did to the purse is not taken for
    // the late bid's doing.
    const std::int64_t settled = novice.gold();
    novice.send(CS_AUCTION_BID{0, guildLot.index, 1, guildLot.maxPrice});
    advance(0.5s);
    EXPECT_EQ(novice.gold(), settled) << "no bid once the auction has closed";
}

// A game master's restock takes the lots away with their bids: each bidder has his gold back, and the window shows it.
TEST_F(AuctionPlay, ARestockGivesEveryBidBack) {
    RawPlayer rival(server, "rival");
    rival.gm("level 60");
    rival.gm("gold 5000");
    rival.gm("guildjoin 1 5");
    advance(1s);
    click("btnAuction");
    advance(1s);
    ASSERT_TRUE(isOpen<AuctionMasterView>());
    ASSERT_GE(auctions().getAucGoodsInfo(0).size(), 2U);
    const std::int64_t gold = MainPlayData::get().getGold();
    click("pgvLots/0/btnBid");
    click("btn_sure");
    advanceUntil([this] { return firstLot().isHighestBid(); });
    EXPECT_LT(MainPlayData::get().getGold(), gold);
    const auctionVo second = auctions().getAucGoodsInfo(0).at(1);
    rival.send(CS_AUCTION_BID{0, second.index, 0, AuctionBids::nextBid(second)});
    // Asserted, because without a bid in force the refund check below would pass with nothing
    // given back.
    ASSERT_LT(rival.gold(), 5000);

    gm("auctionstock 0");
    advanceUntil([gold] { return MainPlayData::get().getGold() == gold; });
    EXPECT_EQ(rival.gold(), 5000);
    // Held gold is the open bids plus the pool, so equality means that no bid is left.
    EXPECT_EQ(server.topic<dev::Auctions>().heldGold(), server.topic<dev::Auctions>().pool()) << "no bid holds gold";
    EXPECT_FALSE(firstLot().isHighestBid()) << "the new lots have no bid";
}
