// Steps and stands that a client tells the server, sent to points off the map over the wire: the server keeps the
// player and his pet on the map, where they stood, makes no pet of a story there, and still takes a step on the map.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "protocol/BattleProtocol.h"
#include "protocol/DupProtocol.h"
#include "protocol/MapProtocol.h"

using namespace std::chrono_literals;

namespace {

class OffMapSteps : public AgainstServer {
protected:
    OffMapSteps() : AgainstServer(Link::Sockets) {}

    dev::World& world() { return server.topic<dev::World>(); }
    dev::Actor& player() { return *world().actorOf(session()); }
    dev::Actor& pet() { return *world().petOf(session()); }
};

/// A story's pet that the client asks for, of a row of `pet_cfg`.
constexpr int STORY_PET = 101;

TEST_F(OffMapSteps, LeaveThePlayerAndHisPetOnTheMapAndMakeNoStoryPetThere) {
    gm("pets");
    gm("petout 1");
    advance(1s);
    const engine::Vec2 stood = player().position;
    const auto actorsHere = world().actorsOn(player().place()).size();
    struct Far {
        const char* name;
        int x, y;
    };
    const std::vector<Far> points{{"the largest", INT_MAX, INT_MAX},
                                  {"the smallest", INT_MIN, INT_MIN},
                                  {"just beyond the map", 100000, 100},
                                  {"left of it", -500, 100}};
    for (const auto& [name, x, y] : points) {
        SCOPED_TRACE(name);
        sendNetMsg(CS_MAP_PLAYERMOVESTEP{.x = x, .y = y});
        sendNetMsg(CS_MAP_PETMOVESTEP{.x = x, .y = y});
        sendNetMsg(CS_PET_BATTLE_SKILL{.pet_x = x, .pet_y = y});
        sendNetMsg(CS_CREATE_PET_EXTRA{.pet = STORY_PET, .x = x, .y = y});
        advance(0.5s);
        EXPECT_EQ(player().position, stood);
        EXPECT_TRUE(world().isOnMap(pet().mapId, pet().position))
            << "the pet stands at " << pet().position.x << ", " << pet().position.y;
        EXPECT_EQ(world().actorsOn(player().place()).size(), actorsHere) << "a story's pet was made off the map";
    }
    // A step on the map is taken as before.
    constexpr int STRIDE = 10;
    const int x = static_cast<int>(stood.x) + STRIDE, y = static_cast<int>(stood.y);
    sendNetMsg(CS_MAP_PLAYERMOVESTEP{.x = x, .y = y});
    advance(0.5s);
    EXPECT_EQ(player().position, engine::Vec2(x, y));
}

}  // namespace
