/*
 * Checks what a purchase costs against the balances that Players keeps, takes it, announces the
 * spending, then hands the items to Bag. Credits from outside run through creditOnce, which marks
 * the request id on the character, and reach a player who is away through the character alone.
 */
#include "devserver/topics/session/Purse.h"

#include <algorithm>
#include <map>

#include "devserver/server/Amounts.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

std::string creditKey(const std::string& requestId) {
    return "credited/" + requestId;
}

}  // namespace

Purse::Purse(Server& server) : Topic(server) {}

bool Purse::pay(Session& session, const std::vector<Price>& prices, const std::vector<RewardRecord>& items,
                int source) {
    Players& players = _server.topic<Players>();
    // Summed by attribute, so that two prices of 30 in one currency need 60: checked singly, both
    // would pass against a balance of 50.
    std::map<int, std::int64_t> totals;
    for (const Price& price : prices) {
        if (price.amount < 0) return false;
        totals[price.attribute] = cappedSum(totals[price.attribute], price.amount);
    }
    for (const auto& [attribute, amount] : totals) {
        if (players.get(session, attribute) < amount) return false;
    }
    for (const auto& [attribute, amount] : totals) {
        if (amount > 0) players.add(session, attribute, -amount);
    }
    // Told only after all the currencies are taken, so a listener reads balances that are already
    // settled.
    for (const auto& [attribute, amount] : totals) {
        if (amount > 0) spent.emit(session, attribute, amount);
    }
    _server.topic<Bag>().give(session, items, source);
    return true;
}

std::vector<Purse::Price> Purse::boundGoldFirst(Session& session, std::int64_t price) const {
    using namespace AttributeConsts;
    // At a price of 50 with 30 bound, this gives 30 bound and 20 gold; the part that comes to 0 is
    // skipped by pay.
    const std::int64_t bound =
        std::clamp<std::int64_t>(_server.topic<Players>().get(session, UPDATE_BIND_GOLD), 0, price);
    return {{UPDATE_BIND_GOLD, bound}, {UPDATE_GOLD, price - bound}};
}

Purse::Price Purse::boundGoldOrGold(Session& session, std::int64_t price) const {
    using namespace AttributeConsts;
    const bool boundCovers = _server.topic<Players>().get(session, UPDATE_BIND_GOLD) >= price;
    return {boundCovers ? UPDATE_BIND_GOLD : UPDATE_GOLD, price};
}

bool Purse::creditOnce(Character& character, const std::string& requestId,
                       const std::function<void(Character&, Ptr<Session>)>& credit) {
    std::int64_t& done = character.number(creditKey(requestId));
    if (done != 0) return false;
    // Marked before the credit runs, so that a call with the same id from within it is turned
    // away.
    done = 1;
    credit(character, _server.playerOf(character.id()));
    return true;
}

void Purse::add(Character& character, Ptr<Session> session, int attribute, std::int64_t amount) {
    Players& players = _server.topic<Players>();
    if (session) return players.add(*session, attribute, amount);
    players.addWhileAway(character, attribute, amount);
}

}  // namespace dev
