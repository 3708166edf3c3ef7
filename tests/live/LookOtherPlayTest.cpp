#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/MapProtocol.h"
#include "zelgame/lookOther/LookOtherController.h"
#include "zelgame/lookOther/model/LookOtherDefine.h"
#include "zelgame/lookOther/model/LookOtherModel.h"
#include "zelgame/lookOther/view/LookOtherView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/vo/PlayerVo.h"

using namespace std::chrono_literals;

namespace {

class LookOtherPlay : public AgainstServer {
protected:
    LookOtherPlay() : AgainstServer(Link::Sockets, {.bots = 3}) {}

    static LookOtherModel& looked() { return LookOtherController::getModel(); }
};

TEST_F(LookOtherPlay, AnotherPlayerAndABotAreLookedAtAndAStrangerIsRefused) {
    gm("level 60");
    RawPlayer other(server, "second");
    advance(1s);
    LookOtherController::get().lookOther(other.id());
    advanceUntil([] { return game().ui().isOpened<LookOtherView>(); });
    EXPECT_EQ(looked().roleBaseInfo().name, "second");

    game().ui().close<LookOtherView>();
    advanceUntil([] { return !SceneController::getAllPlayersVoList().empty(); });
    const std::string botId = SceneController::getAllPlayersVoList().front()->getId();
    LookOtherController::get().lookOther(botId, LookOtherDefine::LookTab::Ride);
    advanceUntil([&] { return game().ui().isOpened<LookOtherView>() && looked().roleBaseInfo().id == botId; });
    EXPECT_FALSE(looked().rolePetInfo().empty());
    EXPECT_GT(looked().roleRideInfo()->step, 0);

    LookOtherController::get().lookOther("nobody");
    advanceUntil([this] { return showsText("没有找到该玩家"); });
}

}  // namespace
