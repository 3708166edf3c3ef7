/*
 * Follows walks, turns, jumps and rushes from the order to the final position, together with the
 * packets by which the hero reports them. Other actors move by the same calls but report nothing.
 * An order given in the air waits for the landing, while a death drops the movement where the body
 * is. Since several orders can replace or follow one another, the tests look at completion
 * callbacks and state changes as well as at the place reached.
 */
#include "InField.h"
#include "platform/base/Owner.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/subcontroller/OnHookController.h"

namespace {

using testing::ElementsAre;

class Movement : public InField {};

TEST_F(Movement, AWalkIsReportedByDistanceAndOnArrival) {
    const Vec2 goal = OPEN_GROUND + Vec2(700, 0);
    hero().doRockerMove(goal);
    advanceUntil([] { return !hero().isMoveState(); });

    EXPECT_EQ(hero().getPosition(), goal);
    EXPECT_EQ(sent<CS_MAP_PLAYERMOVE>().size(), 2U) << "at the start and after 600 pixels";
    // Of 700 pixels, 8 full stretches of 80 make 640; the arrival adds the ninth report.
    EXPECT_EQ(sent<CS_MAP_PLAYERMOVESTEP>().size(), 9U) << "every 80 pixels, and on arrival";
    EXPECT_EQ(lastSent<CS_MAP_PLAYERMOVESTEP>().x, goal.x);
}

TEST_F(Movement, OthersMoveUnreportedAndKeepOffTheBorderUntilTheyArrive) {
    ActorSo& wolf = seeMonster("7", {40, 1800});
    int dropped = 0;
    int arrived = 0;
    wolf.doMove({400, 1800}, counting(dropped));
    // The second order replaces the first before it is done, so the first one's completion is
    // dropped and not called.
    wolf.doMove({0, 1900}, counting(arrived));
    EXPECT_EQ(wolf.getDirStateConst(), Directions::Up);
    advance(400ms);
    // On its way to x = 0 the wolf is held at 30, and only the arrival puts it on the goal itself.
    EXPECT_EQ(wolf.getPosition().x, 30);
    advance(1s);

    EXPECT_EQ(wolf.getPosition(), Vec2(0, 1900));
    EXPECT_EQ(std::pair(dropped, arrived), std::pair(0, 1));
    EXPECT_TRUE(sent<CS_MAP_PLAYERMOVESTEP>().empty());
}

TEST_F(Movement, ARiderTurnsOneStepAtATime) {
    giveHeroAMount();
    std::vector<int> seen;
    hero().getDirState().directionChanged.connect({_owner, [&](Directions now) { seen.push_back(int(now)); }});
    // Each list is the full series of directions from the first to the last. 8 to 2 passes over
    // the end of the circle through 1, but 8 to 3 goes down through 7, 6, 5 and 4, so the way
    // isn't always the shortest.
    for (const auto& turn :
         std::vector<std::vector<int>>{{4, 3, 2, 1}, {8, 1, 2}, {1, 2, 3, 4, 5}, {8, 7, 6, 5, 4, 3}}) {
        hero().setDirState(Directions(turn.front()), true);
        // Reset after the forced turn, which takes effect at once and would otherwise be in the
        // list itself.
        seen = {turn.front()};
        hero().setDirState(Directions(turn.back()));
        EXPECT_EQ(seen.size(), 1U);
        advance(1s);
        EXPECT_EQ(seen, turn);
    }
    // A number that is no direction falls back to Right. LeftUp has no picture of its own: it
    // shows RightUp mirrored.
    hero().setDirState(Directions(77), true);
    EXPECT_EQ(hero().getDirStateConst(), Directions::Right);
    hero().setDirState(Directions::LeftUp, true);
    EXPECT_EQ(hero().getViewDirStateConst(), Directions::RightUp);
    EXPECT_TRUE(hero().getDirState().getViewFlipX());
}

TEST_F(Movement, APathChainsItsKindsOfMoveAndEndsIdle) {
    ActorSo& wolf = seeMonster("7", OPEN_GROUND);
    std::vector<States> states;
    wolf.getStates().stateChanged.connect({_owner, [&](States id, const ActorStateArgs&) { states.push_back(id); }});
    // The 100,000 points where the wolf already stands must cost no time and no change of state.
    // At one frame each, the 2 seconds would not get through them.
    std::vector<PathPoint> path(100'000, {OPEN_GROUND});
    path.insert(path.end(), {{{3450, 2000}}, {{3550, 2000}, MoveType::Jump}, {{3300, 2000}, MoveType::FastMove}});
    int done = 0;
    wolf.doMovePath(path, counting(done));
    advance(2s);

    EXPECT_THAT(states, ElementsAre(States::Move, States::Jump, States::Rush, States::Idle));
    EXPECT_EQ(wolf.getPosition(), Vec2(3300, 2000));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(wolf.getPathEndPt());
}

TEST_F(Movement, AJumpPeaksEarlyAndAllowsOneMoreInTheAir) {
    hero().doJump(OPEN_GROUND + Vec2(100, 0));
    advance(170ms);
    EXPECT_NEAR(hero().getBodyJumpingHeight(), StateConsts::JumpHeight, 3) << "30 % into the shortest jump";

    const Vec2 goal = OPEN_GROUND + Vec2(400, 0);
    hero().doJump(goal, true);
    EXPECT_EQ(lastSent<CS_MAP_PLAYERMOVE>().move_type, MoveType::DoubleJump);
    // A third jump is refused while the second lasts, so the landing is still 400 pixels ahead and
    // not back at the start.
    hero().doJump(OPEN_GROUND, true);
    advance(150ms);
    EXPECT_GT(hero().getBodyJumpingHeight(), StateConsts::JumpHeight2);
    advanceUntil([] { return hero().isIdleState(); });
    EXPECT_EQ(hero().getPosition(), goal);
    EXPECT_EQ(hero().getBodyJumpingHeight(), 0);

    hero().getRo()->setHeight(900);
    hero().doJump(OPEN_GROUND);
    EXPECT_LT(timeUntil([] { return hero().isIdleState(); }), 1) << "from any height";
}

TEST_F(Movement, AFallInMidJumpEndsTheJumpWhereTheBodyIs) {
    const Vec2 landing = OPEN_GROUND + Vec2(300, 0);
    hero().doJump(landing);
    advance(200ms);
    const Vec2 fell = hero().getPosition();
    // If the jump were already over, the body would lie at the landing anyway and the test would
    // show nothing.
    ASSERT_NE(fell, landing);
    clearSent();
    hero().doDied();
    advance(1s);
    EXPECT_EQ(hero().getPosition(), fell) << "the body does not glide on to the landing";
    EXPECT_TRUE(sent<CS_MAP_PLAYERMOVESTEP>().empty()) << "a fallen player reports no steps";
}

TEST_F(Movement, AnotherPlayerWhoFallsInMidRushGoesNoFurther) {
    PlayerSo& other = see(playerRecord("p1", OPEN_GROUND + Vec2(0, 100)));
    // The path has a walk behind its rush, so the death has to drop the rest of the path as well
    // as the rush under way.
    other.doMovePath({{OPEN_GROUND + Vec2(400, 100), MoveType::FastMove}, {OPEN_GROUND + Vec2(400, 300)}});
    advance(150ms);
    ASSERT_TRUE(other.isRushState());
    const Vec2 fell = other.getPosition();
    other.doDied();
    advance(2s);
    EXPECT_TRUE(other.isDiedState());
    EXPECT_EQ(other.getPosition(), fell) << "a dead body dashes and walks no further";
}

TEST_F(Movement, WhatIsAskedInTheAirIsDoneOnLanding) {
    hero().doJump(OPEN_GROUND + Vec2(100, 0));
    // False means that the walk has not begun; it is kept and carried out after the landing. The
    // stun below is put off in the same way.
    EXPECT_FALSE(SceneController::get().mainPlayerMoveTo(0, OPEN_GROUND));
    advance(2s);
    EXPECT_LT(hero().getPosition().distance(OPEN_GROUND), 30);

    hero().doJump(OPEN_GROUND + Vec2(100, 0));
    EXPECT_FALSE(hero().doDizzy());
    advance(1s);
    EXPECT_TRUE(hero().isDizzyState());
    hero().stopDizzy();

    hero().doJump(OPEN_GROUND);
    hero().doDizzy();
    hero().stopDizzy();
    advance(1s);
    EXPECT_TRUE(hero().isIdleState()) << "a stun that ended in the air never begins";
}

// As a task's walk asked in mid-jump to where the player comes down, whose arrival sends him on.
TEST_F(Movement, AWalkAskedInTheAirToWhereThePlayerLandsLetsWhatItsArrivalBeginsGoOn) {
    const Vec2 landing = OPEN_GROUND + Vec2(100, 0);
    const Vec2 onward = landing + Vec2(300, 0);
    hero().doJump(landing);
    Owner asking;
    const Callback<> goOn{asking, [onward] { SceneController::get().mainPlayerMoveTo(0, onward); }};
    // The landing is also the walk's goal, so nothing is left to walk once he is down. The arrival
    // then begins the way onward, which the end of the jump must not cut short.
    EXPECT_FALSE(SceneController::get().mainPlayerMoveTo(0, landing, {.onArrival = goOn})) << "it waits for the jump";
    advanceUntil([] { return !hero().isJumpState(); });
    EXPECT_TRUE(hero().isMoveState());
    advanceUntil([] { return hero().isIdleState(); });
    EXPECT_EQ(hero().getPosition(), onward);
}

TEST_F(Movement, ARushNeedsTheRightDistanceAndItsCooldown) {
    const auto canRush = [](int distance) {
        return hero().getCanFastMove(hero().getPosition() + Vec2(distance, 0), 20);
    };
    EXPECT_FALSE(canRush(199));
    EXPECT_TRUE(canRush(200));
    EXPECT_TRUE(canRush(499));
    EXPECT_FALSE(canRush(500));
    // Lifts the lower limit for one question only: 120 is accepted once and then refused again.
    // Otherwise the range runs from 200 up to, but not including, 500.
    hero().setMustFastMove();
    EXPECT_TRUE(canRush(120));
    EXPECT_FALSE(canRush(120));

    hero().setRushTargetId("7");
    hero().doRush(OPEN_GROUND + Vec2(100, 0));
    EXPECT_EQ(lastSent<CS_MAP_PLAYERMOVE>().target_id, "7");
    // 300 pixels lie within the range, so the refusal after 3 seconds is due to the cooldown,
    // which is over by 5.
    advance(3s);
    EXPECT_FALSE(canRush(300));
    advance(2s);
    EXPECT_TRUE(canRush(300));
}

TEST_F(Movement, StandingStillIsAnnouncedOnceAndLaterStartsAutoBattle) {
    int stands = 0;
    count<Event::MainPlayerStand30S>(stands);
    hero().doIdle();
    advance(29s);
    EXPECT_EQ(stands, 0);
    // 29 + 40 = 69 seconds of standing would hold two spans of 30, yet the event comes once.
    advance(40s);
    EXPECT_EQ(stands, 1);

    // The level is raised only after the announcement. At 69 + 52 = 121 seconds of standing the
    // auto-battle is on.
    MainPlayData::get().level = 10;
    EXPECT_FALSE(OnHookController::get().getIsAutoBattle());
    advance(52s);
    EXPECT_TRUE(OnHookController::get().getIsAutoBattle());
}

}  // namespace
