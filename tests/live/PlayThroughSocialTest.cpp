// Company in the town: a bot's friend application taken from the HUD's notice, a private line that the new friend
// answers, and the friend found on the fight board and looked at from its row's player menu; and the guild's auction
// with a guild mate bidding against the player.
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "live/support/RawPlayer.h"
#include "protocol/AuctionProtocol.h"
#include "zelgame/auction/AuctionController.h"
#include "zelgame/auction/model/AuctionBids.h"
#include "zelgame/auction/model/AuctionModel.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/lookOther/model/LookOtherModel.h"
#include "zelgame/rank/RankController.h"
#include "zelgame/rank/model/RankDefine.h"
#include "zelgame/rank/model/RankModel.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/PrivateChats.h"
#include "zelgame/sociality/model/SocialityModel.h"

namespace {

/// The bots of the town ask to be friends every two to four minutes.
constexpr int MOST_SECONDS_TO_AN_APPLICATION = 300;
constexpr auto GREETING = "幸会";
/// The player menu's first button, which looks at the player.
constexpr auto CHECK_INFO = "item1";

FriendModel& contacts() {
    return FriendController::getModel();
}

std::int64_t heldInBag(int tid) {
    return BagModel::get().getCntByItemTId(tid);
}

bool hasAnswered(const std::string& friendId) {
    const auto chat = SocialityController::getModel().privateChats().find(friendId);
    return chat && std::ranges::any_of(chat->messages, [&](const ChatVo& line) { return line.senderId == friendId; });
}

}  // namespace

TEST_F(PlayThrough, ABotsFriendApplicationIsAgreedFromTheHudAnsweredInPrivateAndLookedAtFromTheFightBoard) {
    gm("level 45");
    playWhatComes();

    awaitFight("a friend application", [this] { return isVisible("btnFriendApply"); }, MOST_SECONDS_TO_AN_APPLICATION);
    putNoticesAside();
    click("btnFriendApply");
    waitFor("ApplyFriendView");
    advance(0.5s);
    ASSERT_FALSE(contacts().applyList().empty());
    const std::string friendId = contacts().applyList().front().friendId;
    click("lvApply/0/btnAgree");
    awaitThat("the new friend", [&] { return contacts().isMyFriend(friendId); });
    backToHud();

    // The friends' window from the chat strip: the friend's row opens the private chat.
    click("friends");
    waitFor("FriendView");
    advance(0.5s);
    if (!isVisible("lvFriend/0")) click("titleFriend");
    const auto& list = contacts().getFriendList();
    const auto row = std::ranges::find_if(list, [&](const auto& vo) { return vo->friendId == friendId; });
    ASSERT_NE(row, list.end());
    click(fmt::format("lvFriend/{}", row - list.begin()));
    advance(0.5s);
    type("inputText", GREETING);
    click("send");
    awaitThat("the friend's answer", [&] { return hasAnswered(friendId); });
    backToHud();

    // On the fight board the friend's row, chosen and tapped again, brings the player menu.
    tapHud("btnRank");
    waitFor("RankView");
    awaitThat("the fight board", [] { return RankController::getModel().findRankList(RankDefine::Fight) != nullptr; });
    advance(0.5s);
    const auto board = RankController::getModel().findRankList(RankDefine::Fight);
    const auto entry = std::ranges::find(*board, friendId, &RankEntry::player_id);
    ASSERT_NE(entry, board->end()) << "the town's bots are on the board";
    const std::string rowPath = fmt::format("lvRank/{}", entry - board->begin());
    click(rowPath);
    advance(0.3s);
    click(rowPath);
    waitFor("FriendOperationView");
    click(CHECK_INFO);
    waitFor("LookOtherView");
    awaitThat("the friend's record", [&] { return LookOtherController::getModel().roleBaseInfo().id == friendId; });
    backToHud();
}

TEST_F(PlayThrough, TheGuildAuctionOpensOnItsClockABidOutbidByAGuildMateIsRenewedALotBoughtOutrightAndTheEndPays) {
    constexpr int GUILD_AUCTION = 0;
    // The auctions run in turns: ended five minutes, then a minute to prepare and one of waiting, then open ten.
    constexpr int MOST_SECONDS_TO_THE_OPENING = 480;
    constexpr int MINUTES_OPEN = 11;
    gm("level 60");
    // A guild joined before, which a guild mate shares.
    gm("guildjoin 1 5");
    RawPlayer mate(server, "mate");
    mate.gm("level 60");
    mate.gm("gold 5000");
    mate.gm("guildjoin 1 5");
    playWhatComes();
    click("wtAddMoneyLink");
    payFor("pay648");
    backToHud();

    auto& auctions = AuctionController::getModel();
    const auto lots = [&auctions] { return auctions.getAucGoodsInfo(GUILD_AUCTION); };
    awaitFight(
        "the guild auction", [&] { return auctions.isAuctionBegin(GUILD_AUCTION) && lots().size() >= 2; },
        MOST_SECONDS_TO_THE_OPENING);
    advance(1s);
    tapHud("btnAuction");
    waitFor("AuctionView");
    advance(0.5s);

    const int bidLot = lots().front().index;
    const auto bidOn = [&] { return auctions.getGoodsInfoByIndex(GUILD_AUCTION, bidLot); };
    const std::int64_t gold = MainPlayData::get().getGold();
    click("pgvLots/0/btnBid");
    click("btn_sure");
    awaitThat("the highest bid", [&] { return bidOn() && bidOn()->isHighestBid(); });
    EXPECT_LT(MainPlayData::get().getGold(), gold);

    mate.send(CS_AUCTION_BID{.kind = GUILD_AUCTION, .index = bidLot, .price = AuctionBids::nextBid(*bidOn())});
    awaitThat("the mate's higher bid", [&] { return bidOn() && !bidOn()->isHighestBid(); });
    awaitThat("the bid paid back", [gold] { return MainPlayData::get().getGold() == gold; });
    click("pgvLots/0/btnBid");
    click("btn_sure");
    awaitThat("the highest bid again", [&] { return bidOn() && bidOn()->isHighestBid(); });

    const auctionVo bought = lots().at(1);
    const std::int64_t hadBought = heldInBag(bought.tid);
    click("pgvLots/1/btnBuy");
    click("btn_sure");
    awaitThat("the lot bought outright", [&] { return heldInBag(bought.tid) > hadBought; });
    EXPECT_FALSE(auctions.getGoodsInfoByIndex(GUILD_AUCTION, bought.index));

    // The clock is moved past the ten minutes: the end gives the lot to its highest bidder, and its countdown closes
    // the window.
    const int won = bidOn()->tid;
    const std::int64_t hadWon = heldInBag(won);
    gm(fmt::format("clock {}", MINUTES_OPEN));
    awaitThat("the end's lot", [&] { return heldInBag(won) > hadWon && !game().ui().isOpened("AuctionView"); });
    backToHud();
}
