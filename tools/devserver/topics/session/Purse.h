// The one place that takes the player's money and gives what it buys, and that credits money from outside the game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "devserver/server/Server.h"
#include "protocol/ProtocolType.h"

namespace dev {

class Purse : public Topic {
public:
    /// An amount of a currency, by its AttributeConsts attribute.
    struct Price {
        int attribute = 0;
        std::int64_t amount = 0;
    };

    explicit Purse(Server& server);

    /// Takes every price and gives the items in one step, or, when a balance falls short, does neither.
    bool pay(Session& session, const std::vector<Price>& prices, const std::vector<RewardRecord>& items, int source);
    /// Takes an amount of one currency, or nothing when the balance falls short.
    bool spend(Session& session, int attribute, std::int64_t amount) {
        return pay(session, {{attribute, amount}}, {}, 0);
    }
    /// A price in gold of which bound gold pays what it covers, and gold the rest.
    std::vector<Price> boundGoldFirst(Session& session, std::int64_t price) const;
    /// A price in gold paid whole in bound gold when that covers it, and otherwise whole in gold.
    Price boundGoldOrGold(Session& session, std::int64_t price) const;

    /// Runs a credit from outside the game, such as a paid recharge, once for its request id, whether or not the
    /// character's player is here; the session is empty while it is away. False, and nothing runs, for a request id
    /// that was credited before.
    bool creditOnce(Character& character, const std::string& requestId,
                    const std::function<void(Character&, Ptr<Session>)>& credit);
    /// Adds a currency to a character, telling its player when it is here.
    void add(Character& character, Ptr<Session> session, int attribute, std::int64_t amount);

    /// A currency was spent, by its attribute, heard by the rebates and counts of spending: whatever takes money takes
    /// it here, so that every spending counts.
    Signal<Session&, int, std::int64_t> spent;
};

}  // namespace dev
