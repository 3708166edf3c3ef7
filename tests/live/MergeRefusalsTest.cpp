// The merge activities pay and sell only what the player has earned and can pay for, whatever the client sends: goods
// sold out or beyond the balance, claims made twice, before they are earned or out of their days are refused with
// their reason, so that the client's waiting row is freed, and cost nothing.
#include <functional>
#include <string>
#include <vector>

#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/MergeActivityProtocol.h"
#include "protocol/MergeRankActivityProtocol.h"
#include "protocol/SysProtocol.h"
#include "texts/common.h"
#include "texts/mergeactivity.h"
#include "texts/shop.h"
#include "zelgame/global/AttributeConsts.h"

namespace {

// The numbers the requests carry: PERSONAL and SERVER are the type of a purchase, LOW_LIST the
// type of a pay award.
constexpr int PERSONAL = 1;
constexpr int SERVER = 2;
constexpr int LOW_LIST = 1;
/// The personal goods that may be bought once.
constexpr int ONCE_GOODS = 4;
// The second test asserts that a new player's balance lies below this price.
constexpr int ONCE_GOODS_PRICE = 680;
// The type of a rush rank claim; FIRST_TARGET is the sort sent with it.
constexpr int BOND_RANKS = 7;
constexpr int FIRST_TARGET = 10;
/// The consume target of 10000 gold spent.
constexpr int FAR_TARGET = 4;

// One row of the table below: what to prepare, what to send, and which request and reason the
// refusal has to name.
struct RefusedRequest {
    const char* what;
    int requestId;
    /// What stands before the request, as a game master types it.
    std::vector<std::string> setUp;
    // Holds its own copy of the request, and may send it more than once.
    std::function<void(RawPlayer&)> send;
    int textId;
};

// Prepares no character of its own; each test brings a RawPlayer, whose requests pass no page or
// button on their way.
class MergeRefusals : public AgainstServer {
protected:
    MergeRefusals() : AgainstServer(Link::Sockets) {}
};

TEST_F(MergeRefusals, WhatTheMergePagesWouldNotPayIsRefusedWithItsReasonAndCostsNothing) {
    // For what is granted once: the first request is taken, the second is the one refused.
    const auto twice = [](auto request) {
        return [request](RawPlayer& p) {
            p.send(request);
            p.send(request);
        };
    };
    const auto once = [](auto request) { return [request](RawPlayer& p) { p.send(request); }; };
    // The order of the rows matters, as one player goes through them all and keeps what he has
    // done. The invest day "before the plan is bought" must stand ahead of the row that buys the
    // plan, and the day "still to come" after it.
    const std::vector<RefusedRequest> requests{
        {"server goods sold out",
         CS_MERGE_BUYING_BUY::ID,
         {"gold 10000", "mergestockset 1 0"},
         once(CS_MERGE_BUYING_BUY{.type = SERVER, .id = 1}),
         text::ShopSoldOut},
        {"personal goods past their limit",
         CS_MERGE_BUYING_BUY::ID,
         {"gold 10000"},
         twice(CS_MERGE_BUYING_BUY{.type = PERSONAL, .id = ONCE_GOODS}),
         text::ShopSoldOut},
        {"goods nobody sells",
         CS_MERGE_BUYING_BUY::ID,
         {},
         once(CS_MERGE_BUYING_BUY{.type = PERSONAL, .id = 99}),
         text::ShopSoldOut},
        {"the login gift a second time", CS_MERGE_LOGIN_AWARD::ID, {}, twice(CS_MERGE_LOGIN_AWARD{}), text::Claimed},
        {"a pay row without a payment",
         CS_MERGE_PAY_AWARD::ID,
         {},
         once(CS_MERGE_PAY_AWARD{.type = LOW_LIST, .day = 1}),
         text::AwardConditionNotMet},
        {"a consume target not reached",
         CS_MERGE_CONSUME_AWARD::ID,
         {},
         once(CS_MERGE_CONSUME_AWARD{.id = FAR_TARGET}),
         text::AwardConditionNotMet},
        {"an invest day before the plan is bought",
         CS_MERGE_INVEST_AWARD::ID,
         {},
         once(CS_MERGE_INVEST_AWARD{.day = 1, .type = 1}),
         text::AwardConditionNotMet},
        {"the invest plan a second time",
         CS_MERGE_INVEST_BUY::ID,
         {"gold 10000"},
         twice(CS_MERGE_INVEST_BUY{}),
         text::InvestBought},
        {"an invest day still to come",
         CS_MERGE_INVEST_AWARD::ID,
         {},
         once(CS_MERGE_INVEST_AWARD{.day = 5, .type = 1}),
         text::AwardConditionNotMet},
        {"the territory award before a war",
         CS_MERGE_TERRITORY_AWARD::ID,
         {},
         once(CS_MERGE_TERRITORY_AWARD{}),
         text::AwardConditionNotMet},
        {"a rush rank target not reached",
         CS_MERGE_RANK_ACTIVITY_AWARD::ID,
         {},
         once(CS_MERGE_RANK_ACTIVITY_AWARD{.type = BOND_RANKS, .sort = FIRST_TARGET}),
         text::AwardConditionNotMet},
    };
    RawPlayer player(server, "merged");
    for (const char* line : {"level 40", "openday 9", "mergeday 1 1"}) player.gm(line);
    for (const RefusedRequest& request : requests) {
        SCOPED_TRACE(request.what);
        for (const auto& line : request.setUp) player.gm(line);
        // Stands after the preparing lines and before the request, so that the error read below
        // belongs to this row.
        player.forget();
        const std::int64_t gold = player.gold();
        request.send(player);
        const SC_SYS_ERROR refusal = player.lastError();
        // The packet id ties the refusal to its request, which is how a client knows which waiting
        // row to free.
        EXPECT_EQ(refusal.packet_id, request.requestId);
        EXPECT_EQ(refusal.text_id, request.textId);
        // Where a row buys twice, the first purchase rightly takes gold, so the balance is not
        // compared for the two buying requests.
        if (request.requestId != CS_MERGE_BUYING_BUY::ID && request.requestId != CS_MERGE_INVEST_BUY::ID) {
            EXPECT_EQ(player.gold(), gold);
        }
    }
}

TEST_F(MergeRefusals, GoodsBeyondTheBalanceAndTheInvestPlanAfterItsDaysAreRefusedAndTakeNoGold) {
    RawPlayer player(server, "short");
    for (const char* line : {"level 40", "openday 9", "mergeday 1 1"}) player.gm(line);
    // If the player could afford the goods, the refusal would not be about the balance.
    ASSERT_LT(player.gold(), ONCE_GOODS_PRICE);
    const std::int64_t gold = player.gold();
    player.send(CS_MERGE_BUYING_BUY{.type = PERSONAL, .id = ONCE_GOODS});
    EXPECT_EQ(player.lastError().text_id, text::NotEnoughGold);
    EXPECT_EQ(player.gold(), gold);

    // Enough for the plan, which the other test buys after the same grant. The days are then the
    // one reason left to refuse it.
    player.gm("gold 10000");
    player.gm("mergeday 4 1");
    // Drops the earlier refusal for lack of gold, so that it cannot be taken for the answer to the
    // next request.
    player.forget();
    player.send(CS_MERGE_INVEST_BUY{});
    EXPECT_EQ(player.lastError().text_id, text::ActivityNotRunning) << "offered on the first three merge days";
    // The grant is still there in full: neither refused purchase has taken anything.
    EXPECT_EQ(player.gold(), gold + 10000);
}

}  // namespace
