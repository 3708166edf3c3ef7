#include "devserver/topics/session/Accounts.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/towerPVP/model/TowerPVPModel.h"
#include "zelgame/towerPVP/view/TowerPVPEnterView.h"
#include "zelgame/towerPVP/view/TowerPVPRankViews.h"
#include "zelgame/towerPVP/view/TowerPVPTraceView.h"

namespace {

using namespace std::chrono_literals;

class TowerPVPPlay : public AgainstServer {
protected:
    TowerPVPPlay() : AgainstServer(Link::Sockets, {.bots = 8}) {}

    static TowerPVPModel& model() { return TowerPVPController::getModel(); }
    void waitForFloor(int floor) {
        advanceUntil([floor] {
            return model().getCur_floor() == floor && MapTypeUtil::isInHuaShan() &&
                   !SceneModel::get().getIsChangeMapLoading();
        });
        advance(0.5s);
    }

    /// From the hall's notice of the start to the first floor.
    void climbIn() {
        gm("level 45");
        gm("clockto 18 59");
        advance(1s);
        gm("clocknext");
        advance(6s);
        advanceUntil([] { return game().ui().isOpened<ActivityNoticeView>(); });
        click("btnGo");
        advanceUntil([] { return game().ui().isOpened<TowerPVPEnterView>(); });
        inspect<TowerPVPEnterView>("live");
        click("btnEnroll");
        waitForFloor(1);
    }
};

TEST_F(TowerPVPPlay, APlayerClimbsDropsAFloorReadsTheRankingAndGetsHisResultAtTheEnd) {
    RawPlayer rival(server, "rival");
    climbIn();
    advanceUntil([] { return game().ui().isOpened<TowerPVPTraceView>(); });
    EXPECT_EQ(model().getLimit_num(), 2);

    gm("towerfloor 3");
    waitForFloor(3);
    EXPECT_EQ(model().getSelf_max_floor(), 3);
    inspect<TowerPVPTraceView>("live");
    gm("towerbox");
    advanceUntil([] { return model().getBox_time() > 0; });

    // A death on the third floor costs it.
    gm("die");
    waitForFloor(2);

    TowerPVPController::get().openRankUI();
    advanceUntil([] {
        const auto rank = game().ui().findView<TowerPVPRankView>();
        return rank && rank->getChildByPath("wtMine")->isVisible();
    });
    inspect<TowerPVPRankView>("live");
    game().ui().close<TowerPVPRankView>();

    // The hall ends the fight at half past eight.
    gm("clockto 20 31");
    advanceUntil([] { return game().ui().isOpened<TowerPVPResultView>(); });
    inspect<TowerPVPResultView>("live");
    advanceUntil([] { return !MapTypeUtil::isInHuaShan(); });
}

TEST_F(TowerPVPPlay, AClimberWhoseConnectionIsCutComesBackToHisFloor) {
    climbIn();
    server.topic<dev::Accounts>().requireFullResume(*session().character);
    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    waitForFloor(1);
    EXPECT_EQ(model().getLimit_num(), 2);
}

}  // namespace
