// A connection cut inside a dungeon's run: the player comes back into the run he left, with its trace, whether the
// session resumes or all his data comes again, and its way out still takes him out.
#include <string>

#include <fmt/format.h>

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "devserver/topics/dup/Dungeons.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "devserver/topics/session/Accounts.h"
#include "live/support/Playing.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/utils/MapTypeUtil.h"

using namespace std::chrono_literals;

namespace {

class DungeonCuts : public AgainstServer {
protected:
    DungeonCuts() : AgainstServer(Link::Sockets) {}

    static bool standsInADungeon(bool inside) {
        return MapTypeUtil::isInDup() == inside && !SceneModel::get().getIsChangeMapLoading() &&
               !game().ui().isOpened("LoadingView");
    }
};

TEST_F(DungeonCuts, ACutInsideARunComesBackIntoItWithItsTraceAndItsWayOut) {
    constexpr int BOSS_CHALLENGE = DupDefine::StressDupBeginId;
    const std::string trace(DupDefine::DupTraceView(DupDefine::StressType));
    gm("level 40");
    for (const bool allData : {false, true}) {
        SCOPED_TRACE(allData ? "all data again" : "resumed");
        gm(fmt::format("dup {}", BOSS_CHALLENGE));
        advanceUntil([&trace] { return standsInADungeon(true) && game().ui().isOpened(trace); });
        if (allData) server.topic<dev::Accounts>().requireFullResume(*session().character);
        cutConnection();
        advanceUntil([this] { return !isInGame(); });
        advanceUntil([this] { return isInGame() && standsInADungeon(true); });
        advance(1s);
        EXPECT_TRUE(server.topic<dev::Dungeons>().runOf(session())) << "the run waited for him";
        EXPECT_EQ(DupMainController::getModel().getEnterDupId(), BOSS_CHALLENGE);
        EXPECT_TRUE(game().ui().isOpened(trace));

        DupMainController::get().requestExitDup();
        advanceUntil([] { return standsInADungeon(false); });
        EXPECT_FALSE(server.topic<dev::Dungeons>().runOf(session()));
        EXPECT_EQ(DupMainController::getModel().getEnterDupId(), 0);
        advance(2s);
        game().ui().closeAllTopUIWithoutAllwayAlivie();
    }
}

// A run whose time runs out while the player is away is over when he comes back: he stands outside, and neither its
// trace nor its dungeon is left over.
TEST_F(DungeonCuts, ARunThatEndsWhileThePlayerIsAwayLeavesNoTraceBehind) {
    constexpr int BOSS_CHALLENGE = DupDefine::StressDupBeginId;
    const std::string trace(DupDefine::DupTraceView(DupDefine::StressType));
    gm("level 40");
    gm(fmt::format("dup {}", BOSS_CHALLENGE));
    advanceUntil([&trace] { return standsInADungeon(true) && game().ui().isOpened(trace); });
    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    constexpr std::int64_t HALF_AN_HOUR = 1800;
    server.topic<dev::ServerClock>().jumpTo(server.wholeNow() + HALF_AN_HOUR);
    advanceUntil([this] { return isInGame() && standsInADungeon(false); });
    advance(3s);
    EXPECT_FALSE(server.topic<dev::Dungeons>().runOf(session()));
    EXPECT_EQ(DupMainController::getModel().getEnterDupId(), 0);
    EXPECT_FALSE(game().ui().isOpened(trace));
}

}  // namespace
