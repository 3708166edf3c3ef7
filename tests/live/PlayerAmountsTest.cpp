// The server keeps the player's money and experience whole at their limits: nothing wraps round into a loss.
#include <limits>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/PlayerProtocol.h"
#include "zelgame/global/AttributeConsts.h"

namespace {

using namespace AttributeConsts;

// One more than this no longer fits the type, and signed overflow is undefined in C++, so sums
// near it must be checked before they are made.
constexpr std::int64_t TOP = std::numeric_limits<std::int64_t>::max();
constexpr int POTION = 5050001;

// Reaches into the server's own record of the players, so that a test can put a balance right at
// the limit and read it back without a client's help.
class PlayerAmounts : public AgainstServer {
protected:
    dev::Players& players() { return server.topic<dev::Players>(); }
};

TEST_F(PlayerAmounts, ABalanceAtTheTopStaysThereWhenMoreComes) {
    RawPlayer player(server, "hoard");
    // Ten short of the limit, so the 100 added next would pass it by 90; the balance must stop at
    // TOP instead.
    players().set(player.session(), UPDATE_GOLD, TOP - 10);
    players().add(player.session(), UPDATE_GOLD, 100);
    EXPECT_EQ(players().get(player.session(), UPDATE_GOLD), TOP);
    EXPECT_EQ(player.received<SC_PLAYER_UPDATE64_ATTR>().back().attrs.back().value, TOP) << "as the player is told";

    players().set(player.session(), UPDATE_COPPER, TOP - 1);
    // This credit is addressed to the character and not to a session, and must stop at the limit
    // in the same way.
    players().addWhileAway(player.character(), UPDATE_COPPER, TOP);
    EXPECT_EQ(players().get(player.character(), UPDATE_COPPER), TOP) << "a credit while he is away";
}

TEST_F(PlayerAmounts, PricesTooGreatToAddUpAreRefusedAndBuyNothing) {
    RawPlayer player(server, "buyer");
    players().set(player.session(), UPDATE_COPPER, 1000);
    // Two prices in the same currency have to be summed before they are compared with the balance.
    // TOP + TOP wrapped round would give -2, which 1000 copper would seem to cover.
    const bool paid = server.topic<dev::Purse>().pay(player.session(), {{UPDATE_COPPER, TOP}, {UPDATE_COPPER, TOP}},
                                                     {{.tid = POTION, .num = 1}}, 0);
    EXPECT_FALSE(paid);
    // A refusal must leave both sides alone: the copper isn't taken, and no potion is given.
    EXPECT_EQ(players().get(player.session(), UPDATE_COPPER), 1000);
    EXPECT_EQ(server.topic<dev::Bag>().count(player.session(), POTION), 0);
}

TEST_F(PlayerAmounts, AVastGainOfExperienceEndsFullAtTheHighestLevel) {
    RawPlayer player(server, "sage");
    // With these 50 gained first, the two gains together exceed what the type can hold.
    players().addExp(player.session(), 50);
    players().addExp(player.session(), TOP);
    const PlayerBaseData& held = dev::baseData(player.character());
    EXPECT_EQ(held.level, dev::Players::HIGHEST_LEVEL);
    // At the highest level the surplus is dropped and the bar stays full.
    EXPECT_EQ(held.exp, held.max_exp);
    EXPECT_EQ(player.received<SC_PLAYER_EXP>().back().exp, held.max_exp);
}

}  // namespace
