// Steps, walks and stands that a client tells the server, sent to points off the map over the wire: the server keeps
// the player and his pet on the map, where they stood, shows nobody their walk there or along a path no client walks,
// makes no pet of a story there, and still takes a step on the map.
// A walk keeps to the ground, while a jump may pass over what nobody walks on; no step lands far from where he stood,
// and a client that steps so far is told where the server holds him; a fallen player takes none.
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "platform/base/Numbers.h"
#include "protocol/BattleProtocol.h"
#include "protocol/DupProtocol.h"
#include "protocol/MapProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/map/MapGrid.h"
#include "zelgame/scene/model/vo/SceneInfoVo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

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

TEST_F(OffMapSteps, ShowOthersOnlyTheWalkOfALivingPlayerAndHisPetToPointsOnTheMap) {
    RawPlayer watcher(server, "seer");
    arrive(watcher);
    gm("pets");
    gm("petout 1");
    advance(1s);
    const MapPoint beside{player().point().x + 10, player().point().y + 10};
    const MapPoint offTheMap{100000, 100};
    // How many walks of the player and of a pet along that path the watcher has seen.
    const auto seen = [&watcher](const std::vector<MapPoint>& path) {
        const auto isAlong = [&path](const auto& walk) { return walk.path_list == path; };
        return std::pair(std::ranges::count_if(watcher.received<SC_MAP_PLAYERMOVE>(), isAlong),
                         std::ranges::count_if(watcher.received<SC_MAP_PETMOVE>(), isAlong));
    };

    const std::vector<MapPoint> leavingTheMap{beside, offTheMap};
    sendNetMsg(CS_MAP_PLAYERMOVE{.path_list = leavingTheMap});
    sendNetMsg(CS_MAP_PETMOVE{.path_list = leavingTheMap});
    advance(0.5s);
    EXPECT_EQ(seen(leavingTheMap), std::pair(0L, 0L)) << "a walk with a point off the map was shown";
    // Each client walks the point it was told: one far longer would hold up everyone on the map.
    constexpr int POINTS = 100'000;
    const std::vector<MapPoint> endless(POINTS, beside);
    sendNetMsg(CS_MAP_PLAYERMOVE{.path_list = endless});
    sendNetMsg(CS_MAP_PETMOVE{.path_list = endless});
    advance(0.5s);
    EXPECT_EQ(seen(endless), std::pair(0L, 0L)) << "a walk of a hundred thousand points was shown";
    sendNetMsg(CS_MAP_PLAYERMOVE{.path_list = {beside}});
    sendNetMsg(CS_MAP_PETMOVE{.path_list = {beside}});
    advance(0.5s);
    EXPECT_EQ(seen({beside}), std::pair(1L, 1L)) << "a walk on the map is shown as before";

    gm("die");
    advance(1.5s);
    sendNetMsg(CS_MAP_PLAYERMOVE{.path_list = {beside}});
    advance(0.5s);
    EXPECT_EQ(seen({beside}).first, 1) << "a fallen player's walk was shown";
}

TEST_F(OffMapSteps, KeepThePlayerWhereHeStoodForAStepFarFromItAndTakeTheWalkThereStrideByStride) {
    gm("map 102");
    advanceUntil([this] { return MainPlayData::get().mapId == 102 && world().actorOf(session()); });
    advanceUntil([] { return MainPlayerStateUtil::getPlayerIsIdle(); });
    const engine::Vec2 stood = player().position;
    const engine::Vec2 far = world().randomPointNear(102, stood + engine::Vec2(1500, 0), 40);
    ASSERT_GT(stood.distance(far), 1000);
    for (const MoveType kind : {MoveType::Move, MoveType::Jump, MoveType::Fly}) {
        sendNetMsg(CS_MAP_PLAYERMOVESTEP{.x = toInt(far.x), .y = toInt(far.y), .move_type = kind});
        advance(0.5s);
        EXPECT_EQ(player().position, stood) << "a step of kind " << static_cast<int>(kind);
    }
    for (const engine::Vec2 stride : stridesTo(stood, far))
        sendNetMsg(CS_MAP_PLAYERMOVESTEP{.x = toInt(stride.x), .y = toInt(stride.y), .move_type = MoveType::Jump});
    advance(0.5s);
    EXPECT_LE(player().position.distance(far), 1.5F);
}

/// Where the server tells a client that its player stands: whole pixels.
engine::Vec2 roundedPoint(engine::Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

/// Has the client's player walk a few hundred pixels off from where it shows him, to the first ground a path leads to.
bool walkOffFrom(dev::World& world, engine::Vec2 from) {
    constexpr float AWAY = 300;
    for (const engine::Vec2 way :
         {engine::Vec2(AWAY, 0), engine::Vec2(-AWAY, 0), engine::Vec2(0, AWAY), engine::Vec2(0, -AWAY)}) {
        const engine::Vec2 goal = from + way;
        if (world.isWalkable(102, goal) && SceneController::get().mainPlayerMoveTo(102, goal)) return true;
    }
    return false;
}

TEST_F(OffMapSteps, PutTheClientBackWhereTheServerHoldsThePlayerOnceItStepsFarFromThereAndFollowItsWalkFromThere) {
    gm("map 102");
    advanceUntil([this] { return MainPlayData::get().mapId == 102 && world().actorOf(session()); });
    OnHookController::get().stopOnHook();  // which would walk him off on its own
    advanceUntil([] { return MainPlayerStateUtil::getPlayerIsIdle(); });
    const engine::Vec2 shown = *SceneController::getMainPlayerPosition();
    // As after a run of steps that the server did not take: it holds him far from where the client shows him.
    const engine::Vec2 held = roundedPoint(world().randomPointNear(102, shown + engine::Vec2(1500, 0), 40));
    ASSERT_TRUE(world().isWalkable(102, held));
    ASSERT_GT(held.distance(shown), BattleConsts::ROLE_SYN_MAX_DISTANCE);
    player().position = held;

    ASSERT_TRUE(walkOffFrom(world(), shown));
    advanceUntil([&] { return SceneController::getMainPlayerPosition()->distance(held) < 1; });
    advance(0.5s);
    EXPECT_LT(SceneController::getMainPlayerPosition()->distance(held), 1) << "the walk went on from where he was put";
    EXPECT_EQ(player().position, held);

    ASSERT_TRUE(walkOffFrom(world(), held));
    advance(0.2s);
    advanceUntil([] { return MainPlayerStateUtil::getPlayerIsIdle(); });
    EXPECT_LE(player().position.distance(*SceneController::getMainPlayerPosition()), 1.5F);
    EXPECT_GT(player().position.distance(held), 100) << "the server did not follow the walk from where it put him";
}

TEST_F(OffMapSteps, KeepAFallenPlayerWhereHeFell) {
    advanceUntil([] { return MainPlayerStateUtil::getPlayerIsIdle(); });
    const engine::Vec2 fell = player().position;
    gm("die");
    advance(1.5s);
    constexpr int STRIDE = 10;
    sendNetMsg(CS_MAP_PLAYERMOVESTEP{.x = toInt(fell.x) + STRIDE, .y = toInt(fell.y)});
    advance(0.5s);
    EXPECT_EQ(player().position, fell);
}

/// The nearest point of the map, along the row the player stands on, that nobody walks on.
engine::Vec2 offTheGroundNear(dev::World& world, const dev::Actor& player) {
    constexpr float STRIDE = 10;
    constexpr float REACH = 2000;
    for (float distance = STRIDE; distance < REACH; distance += STRIDE) {
        for (const float side : {1.0F, -1.0F}) {
            const engine::Vec2 point = player.position + engine::Vec2(side * distance, 0);
            if (world.isOnMap(player.mapId, point) && !world.isWalkable(player.mapId, point)) return point;
        }
    }
    ADD_FAILURE() << "no cell off the ground near the player";
    return player.position;
}

TEST_F(OffMapSteps, KeepAWalkOnTheGroundWhileAJumpPassesOverWhatNobodyWalksOn) {
    advanceUntil([] { return MainPlayerStateUtil::getPlayerIsIdle(); });
    const engine::Vec2 stood = player().position;
    const engine::Vec2 water = offTheGroundNear(world(), player());
    const auto stepTo = [this](engine::Vec2 point, MoveType kind) {
        sendNetMsg(
            CS_MAP_PLAYERMOVESTEP{.x = static_cast<int>(point.x), .y = static_cast<int>(point.y), .move_type = kind});
        advance(0.5s);
    };
    for (const MoveType walk : {MoveType::Move, MoveType::FastMove, MoveType::FastFollow}) {
        stepTo(water, walk);
        EXPECT_EQ(player().position, stood) << "a walk of kind " << static_cast<int>(walk);
    }
    stepTo(water, MoveType::Jump);
    EXPECT_EQ(player().position, water) << "the jump's arc";
    stepTo(stood, MoveType::Jump);

    // A jump as the game makes it lands where the client shows the player.
    SceneController::get().playerDoJump();
    advance(0.2s);
    advanceUntil([] { return MainPlayerStateUtil::getPlayerIsIdle(); });
    const engine::Vec2 shown = *SceneController::getMainPlayerPosition();
    EXPECT_NE(shown, stood) << "the player did not jump";
    EXPECT_LE(player().position.distance(shown), 1.5F);
}

TEST_F(OffMapSteps, TakeAPointOnATilesEdgeAndInTheArtsStripsOnTheTileThatTheClientWalksOn) {
    const SceneInfoVo& scene = *SceneQueries::getSceneInfo();
    const MapGrid& grid = *scene.getMapConfig();
    int differences = 0;
    // The tiles' edges, and within the strip of art below the first row, where a scene y is negative.
    for (int y = -grid.gridOffsetY(); y <= grid.height; y += grid.titleHeight) {
        for (int x = 0; x <= grid.width; x += grid.titleWidth) {
            const engine::Vec2 point(x, y);
            differences += world().isWalkable(player().mapId, point) != scene.isPixelAttainable(point);
        }
    }
    EXPECT_EQ(differences, 0);
}

}  // namespace
