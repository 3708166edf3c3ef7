// Bond box requests that no window sends, over the wire: each is refused, and neither the purse, the bag, the draws
// nor the wish points change.
#include <algorithm>
#include <functional>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/lotteryBox/model/constData/LotteryBoxDefine.h"

using namespace std::chrono_literals;

namespace {

using LotteryBoxDefine::QINGYUAN_BOX_TID;

class BondBoxRefusals : public AgainstServer {
protected:
    BondBoxRefusals() : AgainstServer(Link::Sockets) {}

    dev::Character& own() { return *session().character; }
    /// The newest bond box in a bag.
    static std::int64_t newestBox(dev::Character& character) {
        std::int64_t newest = 0;
        for (const ItemRecord& item : dev::Bag::items(character))
            if (item.tid == QINGYUAN_BOX_TID) newest = std::max(newest, item.id);
        return newest;
    }
    /// What a refused request must leave as it was.
    struct Standing {
        std::int64_t gold;
        std::int64_t draws;
        std::int64_t wish;
        std::size_t items;
        bool operator==(const Standing&) const = default;
    };
    Standing standing() {
        return {.gold = server.topic<dev::Players>().get(session(), AttributeConsts::UPDATE_GOLD),
                .draws = own().number("bond.draws"),
                .wish = own().number("bond.wish"),
                .items = dev::Bag::items(own()).size()};
    }
};

TEST_F(BondBoxRefusals, DrawsOfAnotherPlayersOrAnExpiredOrUsedUpBoxAndEarlyClaimsChangeNothing) {
    gm("gold 10000");
    RawPlayer other(server, "owner");
    gm("bondboxexpiring 1");
    advance(3s);
    const std::int64_t expired = newestBox(own());
    gm("bondboxused");
    advance(1s);
    const std::int64_t usedUp = newestBox(own());
    // Item ids are each character's own: the other's box must be one whose id names nothing in this bag.
    other.gm("bondbox 6");
    std::int64_t othersBox = 0;
    for (const ItemRecord& item : dev::Bag::items(other.character())) {
        if (item.tid == QINGYUAN_BOX_TID && !dev::Bag::find(own(), item.id)) othersBox = item.id;
    }
    ASSERT_NE(othersBox, 0);
    const std::int64_t othersDraws = other.character().number("bond.draws");
    const Standing before = standing();

    struct Case {
        const char* what;
        std::function<void()> send;
    };
    const Case cases[] = {
        {"another player's box", [&] { sendNetMsg(CS_TREASURE_BOX_DRAW{.item_id = othersBox}); }},
        {"an expired box", [&] { sendNetMsg(CS_TREASURE_BOX_DRAW{.item_id = expired}); }},
        {"a box with every draw done", [&] { sendNetMsg(CS_TREASURE_BOX_DRAW{.item_id = usedUp}); }},
        {"a box that is no item", [&] { sendNetMsg(CS_TREASURE_BOX_DRAW{.item_id = -7}); }},
        {"a wish claim below the limit", [] { sendNetMsg(CS_TREASURE_BOX_GET_WISH_AWARD{}); }},
        {"an exchange without materials", [] { sendNetMsg(CS_TREASURE_BOX_EXCHANGE_PET{}); }},
    };
    for (const Case& request : cases) {
        SCOPED_TRACE(request.what);
        request.send();
        advance(0.5s);
        EXPECT_TRUE(standing() == before);
    }
    EXPECT_EQ(other.character().number("bond.draws"), othersDraws);
    EXPECT_TRUE(other.received<SC_TREASURE_BOX_DRAW>().empty());
}

}  // namespace
