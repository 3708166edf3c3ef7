#include "core/utils/Time.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "live/support/Playing.h"
#include "live/support/RawPlayer.h"
#include "protocol/MapProtocol.h"
#include "protocol/TowerPVPProtocol.h"
#include "texts/common.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/playhall/view/ActivityNoticeView.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/scene_objects/MainPlayerSo.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/towerPVP/TowerPVPController.h"
#include "zelgame/towerPVP/model/TowerPVPModel.h"
#include "zelgame/towerPVP/view/TowerPVPEnterView.h"
#include "zelgame/towerPVP/view/TowerPVPRankViews.h"
#include "zelgame/towerPVP/view/TowerPVPTraceView.h"

namespace {

using namespace std::chrono_literals;

constexpr int FLOOR_AWARD_ITEM = 18010001;

std::int64_t bagCountOf(int tid) {
    return BagController::getModel().getCntByItemTId(tid);
}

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

    /// From the hall's notice of the start to the first floor; one road pictures the entrance on its way.
    void climbIn(bool pictured = false) {
        gm("level 45");
        gm("clockto 18 59");
        advance(1s);
        gm("clocknext");
        advance(6s);
        advanceUntil([] { return game().ui().isOpened<ActivityNoticeView>(); });
        click("btnGo");
        advanceUntil([] { return game().ui().isOpened<TowerPVPEnterView>(); });
        if (pictured) inspect<TowerPVPEnterView>("live");
        click("btnEnroll");
        waitForFloor(1);
    }
};

TEST_F(TowerPVPPlay, APlayerClimbsDropsAFloorReadsTheRankingAndGetsHisResultAtTheEnd) {
    RawPlayer rival(server, "rival");
    climbIn(true);
    rival.send(CS_PVPPT_ENTER{});
    ASSERT_FALSE(rival.received<SC_PVPPT_ERRCODE>().empty());
    EXPECT_EQ(rival.received<SC_PVPPT_ERRCODE>().back().text_id, text::LevelTooLow)
        << "a player below the tower's level is told so while it runs";
    advanceUntil([] { return game().ui().isOpened<TowerPVPTraceView>(); });
    EXPECT_EQ(model().getLimit_num(), 2);
    // The first score award row is the next, and the trace shows it.
    EXPECT_EQ(model().getAward_state(), 1);

    // Floors 2 and 3, reached for the first time, pay their awards.
    const std::int64_t floorItems = bagCountOf(FLOOR_AWARD_ITEM);
    gm("towerfloor 3");
    waitForFloor(3);
    EXPECT_EQ(model().getSelf_max_floor(), 3);
    advanceUntil([floorItems] { return bagCountOf(FLOOR_AWARD_ITEM) == floorItems + 2; });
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

    // The hall ends the fight at half past eight, and the result's awards are paid with it.
    const std::int64_t honour = MainPlayData::get().honor;
    gm("clockto 20 31");
    advanceUntil([] { return game().ui().isOpened<TowerPVPResultView>(); });
    advanceUntil([honour] { return MainPlayData::get().honor > honour; });
    inspect<TowerPVPResultView>("live");
    advanceUntil([] { return !MapTypeUtil::isInHuaShan(); });
}

TEST_F(TowerPVPPlay, WhatAClimbersPetFellsCountsAsHisKill) {
    RawPlayer rival(server, "rival");
    rival.gm("level 45");
    rival.gm("pet 101");
    rival.gm("petout 1");
    climbIn();
    rival.send(CS_PVPPT_ENTER{});
    rival.send(CS_MAP_ENTER{});
    advanceUntil([&] { return static_cast<bool>(server.topic<dev::World>().petOf(rival.session())); });

    const auto pet = server.topic<dev::World>().petOf(rival.session());
    const auto self = server.topic<dev::World>().actorOf(session());
    server.topic<dev::Combat>().hurt(*self, self->hp, *pet);
    advanceUntil([&] {
        const auto reports = rival.received<SC_PVPPT_SCORE>();
        return !reports.empty() && reports.back().cur_kill_num == 1;
    });
}

// A floor is entered in its safe circle, where nobody strikes or is struck.
TEST_F(TowerPVPPlay, AutoFightLeavesTheEntrancesSafeCircleAndFightsOnTheFloor) {
    climbIn();
    ASSERT_TRUE(OnHookController::get().getIsAutoBattle()) << "the tower starts auto-fight";
    EXPECT_TRUE(SceneController::getMainPlayerSo()->getIsInSafeArea());
    // The floor's monsters and climbers it fells lift the player a floor.
    advanceUntil([] { return model().getCur_floor() == 2; });
    EXPECT_GT(model().getScore(), 0);
}

// A second entry asked for from the tower leaves the climber where he stands, with the kills he has made on his floor.
TEST_F(TowerPVPPlay, EnteringAgainFromTheTowerKeepsTheFloorsKills) {
    RawPlayer rival(server, "rival");
    rival.gm("level 45");
    climbIn();
    OnHookController::get().switchOff();
    rival.send(CS_PVPPT_ENTER{});
    rival.send(CS_MAP_ENTER{});
    auto& world = server.topic<dev::World>();
    advanceUntil([&] { return static_cast<bool>(world.actorOf(rival.session())); });
    const int kills = model().getCur_kill_num();
    const auto other = world.actorOf(rival.session());
    server.topic<dev::Combat>().hurt(*other, other->hp, *world.actorOf(session()));
    advanceUntil([kills] { return model().getCur_kill_num() == kills + 1; });

    sendNetMsg(CS_PVPPT_ENTER{});
    advance(2s);
    EXPECT_EQ(model().getCur_kill_num(), kills + 1);
    EXPECT_EQ(model().getCur_floor(), 1);
}

// A climber whose connection is cut when the fight ends hears his result and is given its awards when he is back, and
// leaves the tower, which holds nobody after its end.
TEST_F(TowerPVPPlay, AClimberAwayAtTheEndHearsHisResultAndIsPaidWhenBack) {
    climbIn();
    const std::int64_t honour = MainPlayData::get().honor;
    constexpr std::int64_t PAST_THE_END = (20 * 60 + 31) * 60;
    awayAndBack(
        [this] { server.topic<dev::ServerClock>().jumpTo(Time::getZeroTime(server.wholeNow()) + PAST_THE_END); });
    advanceUntil([] { return game().ui().isOpened<TowerPVPResultView>(); });
    advanceUntil([honour] { return MainPlayData::get().honor > honour; });
    advanceUntil([] { return !MapTypeUtil::isInHuaShan() && !SceneModel::get().getIsChangeMapLoading(); });
}

TEST_F(TowerPVPPlay, AClimberWhoseConnectionIsCutComesBackToHisFloor) {
    climbIn();
    // Auto-fight, which the tower starts, would lift him a floor at any moment.
    OnHookController::get().switchOff();
    advance(1s);
    const int floor = model().getCur_floor();
    server.topic<dev::Accounts>().requireFullResume(*session().character);
    cutConnection();
    advanceUntil([this] { return !isInGame(); });
    advanceUntil([this] { return isInGame(); });
    waitForFloor(floor);
    EXPECT_EQ(model().getLimit_num(), 2);
}

}  // namespace

TEST_F(TowerPVPPlay, AClimberWhoGoesIntoTheTerritoryWarComesBackToLifeInTheWar) {
    climbIn();
    gm("level 50");       // the war's
    gm("guildjoin 1 1");  // the master of the guild that holds the first territory
    gm("warstation");
    gm("warstart");
    advanceUntil([] { return AreaWarController::getModel().hasArea(1); });
    ASSERT_TRUE(MapTypeUtil::isInHuaShan()) << "the tower runs still";
    AreaWarController::get().enterScene();
    advanceUntil([this] { return MapTypeUtil::isInAreaWarMap() && isInGame(); });
    advance(1s);
    gm("die");
    advanceUntil([this] { return server.topic<dev::Players>().get(session(), AttributeConsts::UPDATE_HP) > 0; });
    advance(3s);
    EXPECT_TRUE(MapTypeUtil::isInAreaWarMap()) << "he comes back to life in the war, not on his floor";
    EXPECT_FALSE(MapTypeUtil::isInHuaShan());
}
