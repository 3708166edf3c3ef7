// What a player asks of the world over the wire that the server refuses: picking up what lies out of reach or is
// another's, and flights without shoes or to a map that one may not fly to. Each refused request changes nothing,
// and the same request made as the game makes it goes through.
#include <string>
#include <vector>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Drops.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/MapProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

using namespace std::chrono_literals;

namespace {

constexpr int VILLAGE = 101;
constexpr int FIELD = 102;
constexpr int CAVE = 103;
constexpr int DUNGEON = 2001;
constexpr int FLY_SHOES = 10034;
/// Beyond the drop's lock, after which anyone may pick it up.
constexpr auto PAST_THE_LOCK = 21s;
constexpr float FAR = 600;

class SceneRefusals : public AgainstServer {
protected:
    SceneRefusals() : AgainstServer(Link::Sockets) {}

    dev::World& world() { return server.topic<dev::World>(); }
    dev::Bag& bag() { return server.topic<dev::Bag>(); }
    static bool isReadyOn(int mapId) {
        return MainPlayData::get().mapId == mapId && !MainPlayerStateUtil::getPlayerIsChangingMap();
    }
};

TEST_F(SceneRefusals, ADropIsPickedUpOnlyByItsOwnerWhileLockedAndThenOnlyFromBesideIt) {
    gm("map 102");
    advanceUntil([] { return isReadyOn(FIELD); });
    RawPlayer other(server, "second");
    arrive(other);
    const engine::Vec2 there = world().actorOf(other.session())->position;
    const engine::Vec2 here = world().actorOf(session())->position;

    // Items that neither player has yet, so that whoever takes one has it in his bag.
    struct Lying {
        const char* name;
        Ptr<dev::Session> owner;
        int mapId;
        engine::Vec2 point;
        int tid;
        std::string id{};
    };
    std::vector<Lying> lying{
        {"the player's, beside the other", &session(), VILLAGE, there, 2050001},
        {"the player's, far from the other", &session(), VILLAGE, there + engine::Vec2(FAR, 0), 2060001},
        {"the other's own, on another map", &other.session(), FIELD, here + engine::Vec2(FAR, 0), 2070001},
    };
    std::vector<std::string> ids;
    for (Lying& drop : lying) {
        const dev::Actor fallen{.id = world().newId(), .mapId = drop.mapId, .position = drop.point};
        ids.push_back(server.topic<dev::Drops>().drop(*drop.owner, fallen, drop.tid, 1));
    }
    const auto otherHas = [&](const Lying& drop) { return bag().count(other.session(), drop.tid); };

    other.send(CS_MAP_PICKUP{ids});
    advance(0.5s);
    for (const Lying& drop : lying) EXPECT_EQ(otherHas(drop), 0) << drop.name << ", while locked";

    advance(PAST_THE_LOCK);
    other.send(CS_MAP_PICKUP{ids});
    advance(0.5s);
    EXPECT_EQ(otherHas(lying[0]), 1) << lying[0].name;
    for (const Lying& drop : {lying[1], lying[2]}) EXPECT_EQ(otherHas(drop), 0) << drop.name << ", once free";

    // The player's client fetches his own locked drop from wherever he stands on its map.
    constexpr int STONE = 2030001;
    const auto stones = bag().count(session(), STONE);
    const dev::Actor fallen{.id = world().newId(), .mapId = FIELD, .position = here + engine::Vec2(FAR, -FAR)};
    server.topic<dev::Drops>().drop(session(), fallen, STONE, 1);
    advanceUntil([&] { return bag().count(session(), STONE) == stones + 1; });
}

TEST_F(SceneRefusals, AFlightTakesAPairOfShoesOrTheirGoldAndGoesOnlyWhereShoesMayTakeOneNow) {
    const auto flyTo = [this](int mapId, int useGold = 0) {
        sendNetMsg(CS_MAP_FLYMAP{.map_id = mapId, .use_gold = useGold});
        advance(1s);
        advanceUntil([] { return !MainPlayerStateUtil::getPlayerIsChangingMap(); });
    };
    const auto shoes = [this] { return bag().count(session(), FLY_SHOES); };
    auto& player = dev::baseData(session());

    flyTo(FIELD);
    EXPECT_EQ(MainPlayData::get().mapId, VILLAGE) << "no shoes, and no gold asked for";

    gm("gold 2");
    const auto money = [&player] { return player.gold + player.bind_gold; };
    const auto before = money();
    flyTo(FIELD, 1);
    EXPECT_EQ(MainPlayData::get().mapId, FIELD);
    EXPECT_EQ(money(), before - 2);

    gm("item 10034 2");
    advance(0.5s);
    struct Barred {
        const char* name;
        int mapId;
    };
    for (const auto& [name, mapId] : {Barred{"a dungeon's map", DUNGEON}, Barred{"a map above his level", CAVE}}) {
        SCOPED_TRACE(name);
        flyTo(mapId);
        EXPECT_EQ(MainPlayData::get().mapId, FIELD);
        EXPECT_EQ(shoes(), 2);
    }
    flyTo(VILLAGE);
    EXPECT_EQ(MainPlayData::get().mapId, VILLAGE);
    EXPECT_EQ(shoes(), 1);
}

}  // namespace
