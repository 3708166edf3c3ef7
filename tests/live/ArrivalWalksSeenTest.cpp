// Where the others on a map see a player who comes onto it and walks on at once, as a task's walk across maps to
// the one who takes it in does: those already there, and those who enter after him.
#include <optional>
#include <string>

#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/MapProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"

using namespace std::chrono_literals;

namespace {

/// The village, where the guard stands.
constexpr int GUARDS_MAP = 101;
/// The wolves' task: fought on the field beside the village, handed in to its guard, on his talk point.
constexpr int WOLVES = 20007;
constexpr engine::Vec2 GUARDS_TALK_POINT{2150, 1080};

class ArrivalWalksSeen : public AgainstServer {
protected:
    ArrivalWalksSeen() : AgainstServer(Link::Sockets) {}

    void fightTheWolvesAndWalkBack() {
        doTaskTakenByGm(WOLVES);
        ASSERT_NE(MainPlayData::get().mapId, GUARDS_MAP);
        advanceUntil([] {
            const auto player = SceneController::getMainPlayerSo();
            return MainPlayData::get().mapId == GUARDS_MAP && player && player->getPosition() == GUARDS_TALK_POINT;
        });
    }
};

TEST_F(ArrivalWalksSeen, ThoseOnTheMapAndThoseWhoComeAfterSeeHimWhereHeStands) {
    gm("level 40");
    RawPlayer waiting(server, "waiting");
    waiting.gm("level 40");
    waiting.send(CS_MAP_ENTER{});
    advance(1s);
    fightTheWolvesAndWalkBack();
    advance(1s);

    // The one who waited saw him come onto the map and then walk up to the guard.
    const std::string& self = MainPlayData::get().playerId;
    std::optional<MapPoint> walkedTo;
    for (const auto& walk : waiting.received<SC_MAP_PLAYERMOVE>()) {
        if (walk.player_id == self && !walk.path_list.empty()) walkedTo = walk.path_list.back();
    }
    ASSERT_TRUE(walkedTo);
    EXPECT_EQ(engine::Vec2(walkedTo->x, walkedTo->y), GUARDS_TALK_POINT) << "the last walk that the waiting one saw";

    // One who enters now finds him there too.
    RawPlayer later(server, "later");
    later.gm("level 40");
    later.send(CS_MAP_ENTER{});
    advance(1s);
    std::optional<engine::Vec2> seen;
    for (const auto& list : later.received<SC_MAP_SEEPLAYERLIST>()) {
        for (const auto& player : list.list) {
            if (player.id == self) seen = engine::Vec2(player.pos_x, player.pos_y);
        }
    }
    EXPECT_EQ(seen, std::optional(GUARDS_TALK_POINT));
}

}  // namespace
