// Destiny and nine-day draws that no window sends, over the wire: a draw of no kind while the activity runs, and any
// draw once it has ended, is refused with its reason and takes neither gold nor a free draw, nor gives a prize.
#include <functional>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/PropsProtocol.h"
#include "zelgame/global/AttributeConsts.h"

namespace {

class RingDrawRefusals : public AgainstServer {
protected:
    RingDrawRefusals() : AgainstServer(Link::Sockets) {}
};

TEST_F(RingDrawRefusals, ADrawOfNoKindOrAfterTheEndIsRefusedAndTakesNothing) {
    constexpr int GOLD_SHORT = 19961;
    constexpr int NOT_RUNNING = 20100;
    RawPlayer player(server, "seeker");
    player.gm("level 45");  // both activities open from 40
    player.gm("gold 10000");
    const auto standing = [&] {
        return std::pair{server.topic<dev::Players>().get(player.session(), AttributeConsts::UPDATE_GOLD),
                         dev::Bag::items(player.character()).size()};
    };
    struct Case {
        const char* what;
        std::function<void()> send;
        int refusal;
    };
    const Case cases[] = {
        {"a destiny draw of no kind", [&] { player.send(CS_DESTINY_BOX_DRAW{.draw_type = 5}); }, GOLD_SHORT},
        {"a nine-day draw of no kind", [&] { player.send(CS_NINE_DAY_TREASURE{.draw_type = -1}); }, GOLD_SHORT},
        // The clock may pass the end between two of the server's rounds; the draw comes before it has noticed.
        {"a destiny draw past its end time",
         [&] {
             player.gm("destinybox 1");
             player.gm("clock 2");
             player.forget();
             player.send(CS_DESTINY_BOX_DRAW{.draw_type = 0});
         },
         NOT_RUNNING},
        {"a nine-day draw past its end time",
         [&] {
             player.gm("ninedaybox 1");
             player.gm("clock 2");
             player.forget();
             player.send(CS_NINE_DAY_TREASURE{.draw_type = 0});
         },
         NOT_RUNNING},
        {"a destiny draw after its end",
         [&] {
             player.gm("destinybox 0");
             player.forget();
             player.send(CS_DESTINY_BOX_DRAW{.draw_type = 0});
         },
         NOT_RUNNING},
        {"a nine-day draw after its end",
         [&] {
             player.gm("ninedaybox 0");
             player.forget();
             player.send(CS_NINE_DAY_TREASURE{.draw_type = 1});
         },
         NOT_RUNNING},
    };
    const auto before = standing();
    for (const Case& request : cases) {
        SCOPED_TRACE(request.what);
        player.forget();
        request.send();
        EXPECT_EQ(standing(), before);
        EXPECT_EQ(player.lastRefusal(), request.refusal);
        EXPECT_TRUE(player.received<SC_DESTINY_BOX_DRAW>().empty() && player.received<SC_NINE_DAY_TREASURE>().empty());
    }
}

}  // namespace
