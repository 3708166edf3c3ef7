// Another player on the map, as the client shows him over the wire: drawn only while he is near, his walk followed
// out of sight and back, picked out by a tap, with the ring of the pick that comes back with him into sight, and gone
// from the world with the map that he leaves.
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/SocketPlayer.h"
#include "platform/base/Numbers.h"
#include "protocol/MapProtocol.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/RenderObjectsComponent.h"
#include "zelgame/scene/scene_objects/PlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"
#include "zelgame/scene/view/SceneView.h"

using namespace std::chrono_literals;

namespace {

using engine::Vec2;

constexpr int FIELD = 102;

class WorldView : public AgainstServer {
protected:
    WorldView() : AgainstServer(Link::Sockets) {}

    dev::World& world() { return server.topic<dev::World>(); }
    static SceneView& view() { return *SceneView::instance(); }

    /// As his own client tells a walk: the way, for those who watch, and its strides, for the server.
    void walk(SocketPlayer& other, Vec2 to) {
        const Vec2 from = world().actorOf(*other.session())->position;
        other.send(CS_MAP_PLAYERMOVE{.path_list = {{toInt(to.x), toInt(to.y)}}});
        const auto strides = stridesTo(from, to);
        for (const Vec2 stride : strides) {
            CS_MAP_PLAYERMOVESTEP step{.x = toInt(stride.x), .y = toInt(stride.y)};
            if (stride != strides.back()) step.move_type = MoveType::Jump;
            other.send(step);
        }
    }
};

TEST_F(WorldView, AnotherPlayerIsDrawnOnlyWhileNearKeepsThePickAndLeavesWithHisMap) {
    gm("map 102");
    advanceUntil([this] { return MainPlayData::get().mapId == FIELD && world().actorOf(session()); });
    OnHookController::get().stopOnHook();  // which would walk the player off on his own
    advanceUntil([] { return MainPlayerStateUtil::getPlayerIsIdle(); });
    const Vec2 here = *SceneController::getMainPlayerPosition();
    // In whole pixels, as a walk is told.
    const auto pointNear = [this](Vec2 point) {
        const Vec2 found = world().randomPointNear(FIELD, point, 30);
        return Vec2(toInt(found.x), toInt(found.y));
    };
    const Vec2 near = pointNear(here + Vec2(160, 0));
    const Vec2 far = pointNear(here + Vec2(1600, 0));

    SocketPlayer other(server, config.SvrList.at(0).port, "rover", [this] { step(); });
    other.gm("level 30");
    other.gm("map 102");
    other.send(CS_MAP_ENTER{});
    advanceUntil([&] { return static_cast<bool>(view().getPlayer(other.id())); });
    const auto seen = [&] { return view().getPlayer(other.id()); };
    const auto isDrawn = [&] { return seen() && seen()->getRo(); };

    walk(other, far);
    advanceUntil([&] { return seen()->getPosition() == far; });
    EXPECT_FALSE(isDrawn());
    walk(other, near);
    advanceUntil([&] { return seen()->getPosition() == near; });
    ASSERT_TRUE(isDrawn());

    // A tap on him picks him out, as one who may not be struck in peace, and rings him.
    const auto parts = [&] { return countOf(seen()->getRo()->getNode()->getChildren()); };
    const auto unpicked = parts();
    advance(0.3s);
    tap(view().rootNode->convertToWorldSpace(near + Vec2(0, 40)));
    EXPECT_EQ(MainPlayerStateUtil::getPlayerTargetId(), other.id());
    const auto picked = parts();
    EXPECT_EQ(picked, unpicked + 1);
    walk(other, far);
    advanceUntil([&] { return !isDrawn(); });
    walk(other, near);
    advanceUntil([&] { return seen()->getPosition() == near; });
    ASSERT_TRUE(isDrawn());
    EXPECT_EQ(parts(), picked) << "the ring of the pick did not come back with him";

    other.gm("map 101");  // the village
    other.send(CS_MAP_ENTER{});
    advanceUntil([&] { return !seen(); });
    EXPECT_NE(MainPlayerStateUtil::getPlayerTargetId(), other.id());
}

}  // namespace
