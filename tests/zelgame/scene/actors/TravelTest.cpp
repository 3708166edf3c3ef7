/*
 * Moves the main player by walk, jump, flight and map change, and checks his position, the body
 * parts that are visible and the messages sent to the server. A test gives an order through hero()
 * or feeds in a server message with receive, then runs game time with step, advance or
 * advanceUntil and reads the state back. Several orders are given while another action still runs,
 * and those tests pin down whether the new order is refused, kept for later or cuts the action
 * short. The map changes also share flags in GameData, which the arrival has to set back.
 */
#include <algorithm>

#include "InField.h"
#include "platform/base/Owner.h"
#include "support/WidgetSearch.h"
#include "zelgame/global/GameData.h"
#include "zelgame/scene/model/SceneModel.h"
#include "zelgame/scene/scene_objects/MainPlayerMapMover.h"
#include "zelgame/tip/view/TipView.h"

namespace {

class Travel : public InField {
protected:
    static constexpr Vec2 LAKE{1500, 680};
    static constexpr Vec2 SHORE{1500, 1200};

    // A part without a node counts as not shown, so a negative check holds both for a part that
    // was removed and for one that is only hidden.
    static bool shows(Parts part) {
        const auto node = hero().getRo()->getPartsNode(part);
        return node && node->isVisible();
    }
    static Ptr<engine::Node> figure() { return hero().getRo()->getNode(); }
};

TEST_F(Travel, ARiderSwimsOnFootAndMountsAgainAshore) {
    giveHeroAMount();
    placeHero(SHORE);
    hero().doMove(LAKE);
    advanceUntil([] { return hero().getIsInSwimArea(); });
    EXPECT_TRUE(hero().getIsRideDown());
    EXPECT_TRUE(shows(Parts::SwimBody));
    EXPECT_FALSE(shows(Parts::Body) || shows(Parts::HorseBack));
    // Mounting and attacking are refused in the water by their return values. The empty skill list
    // at the end shows that the attack was not kept for the shore either.
    EXPECT_FALSE(hero().changeMountState(MountStates::Up));
    EXPECT_FALSE(hero().doAttack(1, std::nullopt));

    hero().doMove(SHORE);
    advanceUntil([] { return !hero().getIsInSwimArea(); });
    EXPECT_TRUE(hero().getIsRideUp());
    EXPECT_FALSE(shows(Parts::SwimBody));
    EXPECT_TRUE(shows(Parts::Body) && shows(Parts::HorseBack));
    EXPECT_EQ(hero().getBodyAction(), Actions::RideMove);
    EXPECT_TRUE(skillsSent().empty());
}

TEST_F(Travel, AJumpIntoWaterDismountsInTheAirAndSwimsOnLanding) {
    giveHeroAMount();
    placeHero(SHORE);
    hero().doJump(LAKE);
    // The dismount starts with the jump itself and not with the landing: both flags are set before
    // a single frame has run.
    EXPECT_TRUE(hero().getRideIsChanging() && hero().getIsJumpingIntoSwim());
    advanceUntil([] { return hero().getIsInSwimArea(); });
    // The player is counted as in the swim area while he is still in the air above it, so the
    // swimming body has to wait for the landing.
    EXPECT_FALSE(shows(Parts::SwimBody));
    advanceUntil([] { return hero().isIdleState(); });
    EXPECT_EQ(hero().getPosition(), LAKE);
    EXPECT_TRUE(shows(Parts::SwimBody));
    EXPECT_FALSE(hero().getIsJumpingIntoSwim());

    hero().doJump(SHORE);
    advanceUntil([] { return !hero().getIsInSwimArea(); });
    // On the way back the ordinary body returns as soon as the jump has left the water, still in
    // the air, and the mount follows within a second.
    EXPECT_TRUE(hero().isJumpState() && shows(Parts::Body));
    advance(1s);
    EXPECT_TRUE(hero().getIsRideUp());
}

TEST_F(Travel, TheGroundIsAnnouncedAndShown) {
    placeHero({480, 1800});
    EXPECT_TRUE(hero().getIsInSafeArea());
    // The flag is set by the placement at once, but the text needs a moment to appear.
    advance(200ms);
    EXPECT_TRUE(showsText("您已进入安全区域"));

    ActorSo& wolf = seeMonster("7", {1700, 2600});
    hero().setTargetID("7");
    // The wolf walks 250 pixels into a hide area, and the player's target is emptied without any
    // order from the test.
    wolf.doMove({1700, 2850});
    advance(2s);
    EXPECT_TRUE(wolf.getIsInHideArea());
    EXPECT_EQ(hero().getTargetID(), "");

    // A point with negative coordinates lies outside the map, and asking about it has to give a
    // plain false.
    placeHero({-50, -50});
    EXPECT_FALSE(hero().getIsInSafeArea());
}

// Along the safe area's edge a walk goes in, out and in again within moments: one line says where the player is.
TEST_F(Travel, CrossingTheSafeEdgeBackAndForthLeavesOneLineOfWhereThePlayerIs) {
    constexpr Vec2 INSIDE{480, 1800};
    constexpr Vec2 OUTSIDE{1200, 1800};
    placeHero(INSIDE);
    advance(300ms);
    placeHero(OUTSIDE);
    ASSERT_FALSE(hero().getIsInSafeArea());
    advance(300ms);
    placeHero(INSIDE);
    ASSERT_TRUE(hero().getIsInSafeArea());
    advance(300ms);
    EXPECT_EQ(WidgetSearch::countShowing("您已进入安全区域"), 1);
    EXPECT_FALSE(showsText("您已离开安全区域")) << "what no longer holds is taken back";
    inspect<TipView>("across the safe edge");
}

TEST_F(Travel, AMountChangeCannotBeReplacedAndEndsWithItsCompletion) {
    giveHeroAMount();
    int done = 0;
    int mounted = 0;
    count<Event::MountUpEnd>(mounted);
    hero().changeMountState(MountStates::Down, counting(done));
    // This request comes while the dismount is running and neither replaces it nor waits for it: a
    // second later the hero is on foot and the two callbacks together have counted 1.
    hero().changeMountState(MountStates::Up, counting(done));
    advance(150ms);
    EXPECT_GT(hero().getBodyJumpingHeight(), 150);
    advance(1s);
    EXPECT_TRUE(hero().getIsRideDown());
    EXPECT_FALSE(shows(Parts::HorseBack));
    EXPECT_EQ(hero().getBodyJumpingHeight(), 0);
    EXPECT_EQ(done, 1);

    // The hero is already on foot, so the completion has to run inside the call, with no frame in
    // between. A caller that waits for it would otherwise hang.
    hero().changeMountState(MountStates::Down, counting(done));
    EXPECT_EQ(done, 2) << "also when there is nothing to show";
    hero().changeMountState(MountStates::Up);
    advance(1s);
    // The refused request to mount did not raise the event, so only the one that ran is counted.
    EXPECT_EQ(mounted, 1);
    EXPECT_TRUE(shows(Parts::HorseBack));
    EXPECT_EQ(hero().getMountStandHeight(), hero().getVo()->getRideUpHeight());
}

TEST_F(Travel, AFlightIsDeclaredOverHoweverItEnds) {
    int ends = 0;
    count<Event::MAIN_PLAYER_FLY_END>(ends);
    // The projection reduces each step sent to its move type, so this counts the steps that
    // reported a landing and leaves out those of ordinary walks.
    const auto landingsSent = [this] {
        return std::ranges::count(sent<CS_MAP_PLAYERMOVESTEP>(), MoveType::JumpPoint,
                                  &CS_MAP_PLAYERMOVESTEP::move_type);
    };

    hero().doFly(SHORE);
    // A walk asked for in the air does not divert the flight, which still ends exactly on SHORE.
    hero().doMove(OPEN_GROUND);
    advanceUntil([] { return !hero().isFlyState(); });
    EXPECT_EQ(hero().getPosition(), SHORE);
    hero().doFly(OPEN_GROUND);
    // Death cuts the second flight short, yet it raises the end event and reports a landing like a
    // completed one, which brings both counts to 2.
    hero().doDied();
    hero().doRelive();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(landingsSent(), 2);

    hero().doFly(OPEN_GROUND);
    // Leaving the scene also ends the flight, so the event comes a third time, but no landing is
    // sent and that count stays at 2.
    SceneController::getModel().leaveScene();
    EXPECT_EQ(ends, 3);
    EXPECT_EQ(landingsSent(), 2);
}

TEST_F(Travel, AFallInMidFlightLeavesTheBodyWhereItFell) {
    placeHero(SHORE);
    hero().doFly(OPEN_GROUND);
    advance(300ms);
    hero().doDied();
    const Vec2 fell = hero().getPosition();
    // Had the flight not moved him yet, the last check would hold for a hero who never left the
    // ground.
    ASSERT_NE(fell, SHORE);
    advance(1s);
    EXPECT_EQ(hero().getPosition(), fell);
}

TEST_F(Travel, ThePlayerVanishesAndAppearsInBothKindsOfMapChange) {
    // Both kinds run on the same hero, so the second pass also depends on the first having
    // restored his figure.
    for (const bool isBlackHole : {false, true}) {
        SCOPED_TRACE(isBlackHole);
        GameData::get().isBlackHoleMapChange = isBlackHole;
        int vanished = 0;
        hero().doChangeMapFlyUp(counting(vanished));
        EXPECT_NEAR(timeUntil([&] { return vanished > 0; }), isBlackHole ? 0.91 : 1.01, 3 * FRAME);
        // A black hole shrinks the figure to scale 0, the other kind hides it. The arrival
        // therefore has to bring back scale as well as visibility, whichever way he left.
        EXPECT_TRUE(isBlackHole ? figure()->getScale() == 0 : !figure()->isVisible());
        EXPECT_TRUE(hero().getHasChangeMapFly());

        hero().doChangeMapFlyDown({}, 0.15);
        EXPECT_FALSE(hero().getHasChangeMapFly() || GameData::get().mainPlayerisReady);
        EXPECT_NEAR(timeUntil([] { return hero().isIdleState(); }), isBlackHole ? 1.25 : 0.75, 3 * FRAME);
        EXPECT_TRUE(GameData::get().mainPlayerisReady && figure()->isVisible());
        EXPECT_EQ(figure()->getScale(), 1);
        EXPECT_EQ(figure()->getOpacity(), 255);
        EXPECT_EQ(figure()->getPosition(), hero().getPosition());
    }
}

TEST_F(Travel, ADepartureThatIsCutShortStillSwitchesTheMap) {
    receive(SC_MAP_LEAVE{.map_id = LAIR, .x = 460, .y = 450, .fly_kind = 1});
    advance(200ms);
    ASSERT_TRUE(hero().isChangeMapFlyState());
    // This breaks off the departure before it completes by itself. If the switch hung on that
    // completion alone, the player would stay on the old map.
    hero().doForceIdle();
    advance(4s);
    EXPECT_EQ(SceneController::getSceneInfo()->getSceneId(), LAIR);
    EXPECT_TRUE(hero().isIdleState() && figure()->isVisible());
}

TEST_F(Travel, AnAttackAskedForInTheDepartureIsMadeOnTheArrival) {
    receive(SC_MAP_LEAVE{.map_id = LAIR, .x = 460, .y = 450, .fly_kind = 1});
    advance(200ms);
    ASSERT_TRUE(hero().isChangeMapFlyState());
    hero().doAttack(1, std::nullopt);
    // Cleared after the attack was asked for, so the one skill counted at the end can only have
    // been sent later.
    clearSent();
    advance(4s);
    ASSERT_EQ(SceneController::getSceneInfo()->getSceneId(), LAIR);
    EXPECT_EQ(sent<CS_BATTLE_SKILL>().size(), 1U);
}

// As a task's walk asked on the way to the map's point where the player comes down, whose arrival sends him on.
TEST_F(Travel, AWalkAskedInTheDepartureToWhereThePlayerArrivesLetsWhatItsArrivalBeginsGoOn) {
    constexpr int ARRIVAL_X = 460;
    constexpr int ARRIVAL_Y = 450;
    const Vec2 arrival(ARRIVAL_X, ARRIVAL_Y);
    const Vec2 onward = arrival + Vec2(300, 0);
    receive(SC_MAP_LEAVE{.map_id = LAIR, .x = ARRIVAL_X, .y = ARRIVAL_Y, .fly_kind = 1});
    advance(200ms);
    ASSERT_TRUE(hero().isChangeMapFlyState());
    Owner asking;
    const Callback<> goOn{asking, [onward] { SceneController::get().mainPlayerMoveTo(0, onward); }};
    // The walk cannot begin during the departure, hence false, but the request is kept. On arrival
    // the player already stands at its goal (460, 450), so onArrival runs and sends him on to
    // (760, 450); nothing that ends the arrival may cancel that second walk.
    EXPECT_FALSE(SceneController::get().mainPlayerMoveTo(0, arrival, {.onArrival = goOn}));
    advanceUntil([] { return SceneController::getSceneInfo()->getSceneId() == LAIR && !hero().isChangeMapFlyState(); });
    EXPECT_TRUE(hero().isMoveState());
    advanceUntil([] { return hero().isIdleState(); });
    EXPECT_EQ(hero().getPosition(), onward);
}

TEST_F(Travel, AFlyInWaitsThenFollowsItsCurveAndEndsAtItsLowestPoint) {
    // The hero stands below the whole curve, so the flight ends where the curve stops falling.
    const auto curve = [](double x) { return 0.0016 * x * x - 2.04 * x + 4608; };
    // The curve's turning point: 2.04 / (2 * 0.0016) = 637.5, where y has come down from 4608 to
    // 3957.75.
    constexpr double LOWEST_X = 637.5;
    int done = 0;
    hero().doFlyIntoMap(counting(done));
    advance(1900ms);
    EXPECT_FALSE(figure()->isVisible());
    advanceUntil([] { return figure()->isVisible(); });

    std::vector<Vec2> flight{figure()->getPosition()};
    // The limit ends the loop if the completion never comes, and the check after it tells the two
    // endings apart. The frame that completes the flight is not recorded, because the figure may
    // no longer be on the curve by then.
    for (int frames = 0; frames < 1000 && done == 0; ++frames) {
        step();
        if (done == 0) flight.push_back(figure()->getPosition());
    }
    ASSERT_EQ(done, 1);
    // 637.5 pixels at 250 a second.
    EXPECT_NEAR(static_cast<double>(flight.size()) / 64, LOWEST_X / 250, 0.05);
    EXPECT_LT(flight.front().x, 10);
    EXPECT_GT(flight.back().x, LOWEST_X - 10);
    for (const Vec2 point : flight) EXPECT_NEAR(point.y, curve(point.x), 0.5) << point.x;
    EXPECT_TRUE(hero().isIdleState() && figure()->isVisible());
}

TEST_F(Travel, AWalkToAnotherMapGoesOnAfterEachExit) {
    // Plays the server: a request to leave is answered at once with the change to LAIR.
    onRequest<CS_MAP_LEAVE>([this](const CS_MAP_LEAVE&) { receive(SC_MAP_LEAVE{.map_id = LAIR, .x = 460, .y = 450}); });
    auto& mover = world().mapMover();
    // A map that no way leads to is refused, and the mover must not be left in its moving state.
    EXPECT_FALSE(mover.moveTo(999, {}, 0, {}) || mover.isMapMoving());

    int arrived = 0;
    const Vec2 goal{1080, 680};
    EXPECT_TRUE(mover.moveTo(LAIR, goal, 0, counting(arrived)));
    advanceUntil([&] { return arrived > 0; });
    EXPECT_EQ(lastSent<CS_MAP_LEAVE>().exit_id, 2);
    EXPECT_LT(hero().getPosition().distance(goal), 30);
    EXPECT_FALSE(mover.isMapMoving());
}

}  // namespace

// The server sends the player on again just as his departure has ended, before the map is switched: he arrives where
// it sent him last, and not where it first did.
TEST_F(Travel, ASecondDepartureJustAsTheFirstEndsLeadsToTheSecondMap) {
    clearSent();
    receive(SC_MAP_LEAVE{.map_id = LAIR, .x = 460, .y = 450, .fly_kind = 1});
    // The current state allows a change to Idle again once the departure is over, while the map
    // has not been switched yet. Single steps are needed to stop within that short gap.
    const auto hasVanished = [] { return hero().getStates().getCurState()->canChangeTo(States::Idle); };
    for (int frames = 0; frames < 200 && !hasVanished(); ++frames) step();
    ASSERT_EQ(SceneController::getSceneInfo()->getSceneId(), FIELD) << "the map is switched a moment later";
    receive(SC_MAP_LEAVE{.map_id = VILLAGE, .x = 1400, .y = 900, .fly_kind = 1});
    advance(4s);
    EXPECT_EQ(SceneController::getSceneInfo()->getSceneId(), VILLAGE);
    // Only the second map was asked for; the first change was dropped before its request went out.
    EXPECT_EQ(sent<CS_MAP_ENTER>().size(), 1U);
}
