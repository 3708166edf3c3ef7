#include <algorithm>

#include "InField.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/scene_objects/MainPlayerMapMover.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

class Travel : public InField {
protected:
    static constexpr Vec2 LAKE{1500, 680};
    static constexpr Vec2 SHORE{1500, 1200};

    static bool shows(Parts part) {
        const auto node = me().getRo()->getPartsNode(part);
        return node && node->isVisible();
    }
    static Ptr<engine::Node> figure() { return me().getRo()->getNode(); }
};

TEST_F(Travel, ARiderSwimsOnFootAndMountsAgainAshore) {
    giveMeAMount();
    placeMe(SHORE);
    me().doMove(LAKE);
    advanceUntil([] { return me().getIsInSwimArea(); });
    EXPECT_TRUE(me().getIsRideDown());
    EXPECT_TRUE(shows(Parts::SwimBody));
    EXPECT_FALSE(shows(Parts::Body) || shows(Parts::HorseBack));
    EXPECT_FALSE(me().changeMountState(MountStates::Up));
    EXPECT_FALSE(me().doAttack(1, std::nullopt));

    me().doMove(SHORE);
    advanceUntil([] { return !me().getIsInSwimArea(); });
    EXPECT_TRUE(me().getIsRideUp());
    EXPECT_FALSE(shows(Parts::SwimBody));
    EXPECT_TRUE(shows(Parts::Body) && shows(Parts::HorseBack));
    EXPECT_EQ(me().getBodyAction(), Actions::RideMove);
    EXPECT_TRUE(skillsSent().empty());
}

TEST_F(Travel, AJumpIntoWaterDismountsInTheAirAndSwimsOnLanding) {
    giveMeAMount();
    placeMe(SHORE);
    me().doJump(LAKE);
    EXPECT_TRUE(me().getRideIsChanging() && me().getIsJumpingIntoSwim());
    advanceUntil([] { return me().getIsInSwimArea(); });
    EXPECT_FALSE(shows(Parts::SwimBody));
    advanceUntil([] { return me().isIdleState(); });
    EXPECT_EQ(me().getPosition(), LAKE);
    EXPECT_TRUE(shows(Parts::SwimBody));
    EXPECT_FALSE(me().getIsJumpingIntoSwim());
}

TEST_F(Travel, TheGroundIsAnnouncedAndShown) {
    placeMe({480, 1800});
    EXPECT_TRUE(me().getIsInSafeArea());
    advance(200ms);
    EXPECT_TRUE(showsText("您已进入安全区域"));

    ActorSo& slime = see("7", {1700, 2600});
    me().setTargetID("7");
    slime.doMove({1700, 2850});
    advance(2s);
    EXPECT_TRUE(slime.getIsInHideArea());
    EXPECT_EQ(me().getTargetID(), "");

    placeMe({-50, -50});
    EXPECT_FALSE(me().getIsInSafeArea());
}

TEST_F(Travel, AMountChangeCannotBeReplacedAndEndsWithItsCompletion) {
    giveMeAMount();
    int done = 0;
    int mounted = 0;
    count<Event::MountUpEnd>(mounted);
    me().changeMountState(MountStates::Down, counting(done));
    me().changeMountState(MountStates::Up, counting(done));
    advance(150ms);
    EXPECT_GT(me().getBodyJumpingHeight(), 150);
    advance(1s);
    EXPECT_TRUE(me().getIsRideDown());
    EXPECT_FALSE(shows(Parts::HorseBack));
    EXPECT_EQ(me().getBodyJumpingHeight(), 0);
    EXPECT_EQ(done, 1);

    me().changeMountState(MountStates::Down, counting(done));
    EXPECT_EQ(done, 2) << "also when there is nothing to show";
    me().changeMountState(MountStates::Up);
    advance(1s);
    EXPECT_EQ(mounted, 1);
    EXPECT_TRUE(shows(Parts::HorseBack));
    EXPECT_EQ(me().getMountStandHeight(), me().getVo()->getRideUpHeight());
}

TEST_F(Travel, AFlightIsDeclaredOverHoweverItEnds) {
    int ends = 0;
    count<Event::MAIN_PLAYER_FLY_END>(ends);
    const auto landingsSent = [this] {
        return std::ranges::count(sent<CS_MAP_PLAYERMOVESTEP>(), MoveType::JumpPoint, &CS_MAP_PLAYERMOVESTEP::move_type);
    };

    me().doFly(SHORE);
    me().doMove(OPEN_GROUND);
    advanceUntil([] { return !me().isFlyState(); });
    EXPECT_EQ(me().getPosition(), SHORE);
    me().doFly(OPEN_GROUND);
    me().doDied();
    me().doRelive();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(landingsSent(), 2);

    me().doFly(OPEN_GROUND);
    SceneController::getModel().leaveScene();
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(landingsSent(), 2);
}

TEST_F(Travel, ThePlayerVanishesAndAppearsInBothKindsOfMapChange) {
    for (const bool isBlackHole : {false, true}) {
        SCOPED_TRACE(isBlackHole);
        GameData::get().isBlackHoleMapChange = isBlackHole;
        int vanished = 0;
        me().doChangeMapFlyUp(counting(vanished));
        EXPECT_NEAR(timeUntil([&] { return vanished > 0; }), isBlackHole ? 0.91 : 1.01, 3 * FRAME);
        EXPECT_TRUE(isBlackHole ? figure()->getScale() == 0 : !figure()->isVisible());
        EXPECT_TRUE(me().getHasChangeMapFly());

        me().doChangeMapFlyDown({}, 0.15);
        EXPECT_FALSE(me().getHasChangeMapFly() || GameData::get().mainPlayerisReady);
        EXPECT_NEAR(timeUntil([] { return me().isIdleState(); }), isBlackHole ? 1.25 : 0.75, 3 * FRAME);
        EXPECT_TRUE(GameData::get().mainPlayerisReady && figure()->isVisible());
        EXPECT_EQ(figure()->getScale(), 1);
        EXPECT_EQ(figure()->getOpacity(), 255);
        EXPECT_EQ(figure()->getPosition(), me().getPosition());
    }
}

TEST_F(Travel, ADepartureThatIsCutShortStillSwitchesTheMap) {
    receive(SC_MAP_LEAVE{.map_id = 103, .x = 460, .y = 450, .fly_kind = 1});
    advance(200ms);
    ASSERT_TRUE(me().isChangeMapFlyState());
    me().doForceIdle();
    advance(4s);
    EXPECT_EQ(SceneController::getSceneInfo()->getSceneId(), 103);
    EXPECT_TRUE(me().isIdleState() && figure()->isVisible());
}

TEST_F(Travel, AFlyInEndsEvenWhereItsCurveNeverComesDown) {
    int done = 0;
    me().doFlyIntoMap(counting(done));
    advance(1900ms);
    EXPECT_FALSE(figure()->isVisible());
    advance(4s);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(me().isIdleState() && figure()->isVisible());
}

TEST_F(Travel, AWalkToAnotherMapGoesOnAfterEachExit) {
    onRequest<CS_MAP_LEAVE>([this](const CS_MAP_LEAVE&) { receive(SC_MAP_LEAVE{.map_id = 103, .x = 460, .y = 450}); });
    auto& mover = SceneView::instance()->mapMover();
    EXPECT_FALSE(mover.moveTo(999, {}, 0, {}) || mover.isMapMoving());

    int arrived = 0;
    const Vec2 goal{1080, 680};
    EXPECT_TRUE(mover.moveTo(103, goal, 0, counting(arrived)));
    advanceUntil([&] { return arrived > 0; });
    EXPECT_EQ(lastSent<CS_MAP_LEAVE>().exit_id, 2);
    EXPECT_LT(me().getPosition().distance(goal), 30);
    EXPECT_FALSE(mover.isMapMoving());
}

}  // namespace
