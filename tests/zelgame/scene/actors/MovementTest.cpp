#include "InField.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/subcontroller/OnHookController.h"

namespace {

using testing::ElementsAre;

class Movement : public InField {};

TEST_F(Movement, AWalkIsReportedByDistanceAndOnArrival) {
    const Vec2 goal = OPEN_GROUND + Vec2(700, 0);
    me().doRockerMove(goal);
    advanceUntil([] { return !me().isMoveState(); });

    EXPECT_EQ(me().getPosition(), goal);
    EXPECT_EQ(sent<CS_MAP_PLAYERMOVE>().size(), 2U) << "at the start and after 600 pixels";
    EXPECT_EQ(sent<CS_MAP_PLAYERMOVESTEP>().size(), 9U) << "every 80 pixels, and on arrival";
    EXPECT_EQ(lastSent<CS_MAP_PLAYERMOVESTEP>().x, goal.x);
}

TEST_F(Movement, OthersMoveUnreportedAndKeepOffTheBorderUntilTheyArrive) {
    ActorSo& slime = see("7", {40, 1800});
    int dropped = 0;
    int arrived = 0;
    slime.doMove({400, 1800}, counting(dropped));
    slime.doMove({0, 1900}, counting(arrived));
    EXPECT_EQ(slime.getDirStateConst(), Directions::Up);
    advance(400ms);
    EXPECT_EQ(slime.getPosition().x, 30);
    advance(1s);

    EXPECT_EQ(slime.getPosition(), Vec2(0, 1900));
    EXPECT_EQ(std::pair(dropped, arrived), std::pair(0, 1));
    EXPECT_TRUE(sent<CS_MAP_PLAYERMOVESTEP>().empty());
}

TEST_F(Movement, ARiderTurnsOneStepAtATime) {
    giveMeAMount();
    std::vector<int> seen;
    me().getDirState().directionChanged.connect({_owner, [&](Directions now) { seen.push_back(int(now)); }});
    for (const auto& turn : std::vector<std::vector<int>>{{4, 3, 2, 1}, {8, 1, 2}, {1, 2, 3, 4, 5}, {8, 7, 6, 5, 4, 3}}) {
        me().setDirState(Directions(turn.front()), true);
        seen = {turn.front()};
        me().setDirState(Directions(turn.back()));
        EXPECT_EQ(seen.size(), 1U);
        advance(1s);
        EXPECT_EQ(seen, turn);
    }
    me().setDirState(Directions(77), true);
    EXPECT_EQ(me().getDirStateConst(), Directions::Right);
    me().setDirState(Directions::LeftUp, true);
    EXPECT_EQ(me().getViewDirStateConst(), Directions::RightUp);
    EXPECT_TRUE(me().getDirState().getViewFlipX());
}

TEST_F(Movement, APathChainsItsKindsOfMoveAndEndsIdle) {
    ActorSo& slime = see("7", OPEN_GROUND);
    std::vector<States> states;
    slime.getStates().stateChanged.connect({_owner, [&](States id, const ActorStateArgs&) { states.push_back(id); }});
    std::vector<PathPoint> path(100'000, {OPEN_GROUND});
    path.insert(path.end(), {{{3450, 2000}}, {{3550, 2000}, MoveType::Jump}, {{3300, 2000}, MoveType::FastMove}});
    int done = 0;
    slime.doMovePath(path, counting(done));
    advance(2s);

    EXPECT_THAT(states, ElementsAre(States::Move, States::Jump, States::Rush, States::Idle));
    EXPECT_EQ(slime.getPosition(), Vec2(3300, 2000));
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(slime.getPathEndPt());
}

TEST_F(Movement, AJumpPeaksEarlyAndAllowsOneMoreInTheAir) {
    me().doJump(OPEN_GROUND + Vec2(100, 0));
    advance(170ms);
    EXPECT_NEAR(me().getBodyJumpingHeight(), StateConsts::JumpHeight, 3) << "30 % into the shortest jump";

    const Vec2 goal = OPEN_GROUND + Vec2(400, 0);
    me().doJump(goal, true);
    EXPECT_EQ(lastSent<CS_MAP_PLAYERMOVE>().move_type, MoveType::DoubleJump);
    me().doJump(OPEN_GROUND, true);
    advance(150ms);
    EXPECT_GT(me().getBodyJumpingHeight(), StateConsts::JumpHeight2);
    advanceUntil([] { return me().isIdleState(); });
    EXPECT_EQ(me().getPosition(), goal);
    EXPECT_EQ(me().getBodyJumpingHeight(), 0);

    me().getRo()->setHeight(900);
    me().doJump(OPEN_GROUND);
    EXPECT_LT(timeUntil([] { return me().isIdleState(); }), 1) << "from any height";
}

TEST_F(Movement, WhatIsAskedInTheAirIsDoneOnLanding) {
    me().doJump(OPEN_GROUND + Vec2(100, 0));
    EXPECT_FALSE(SceneController::get().mainPlayerMoveTo(0, OPEN_GROUND));
    advance(2s);
    EXPECT_LT(me().getPosition().distance(OPEN_GROUND), 30);

    me().doJump(OPEN_GROUND + Vec2(100, 0));
    EXPECT_FALSE(me().doDizzy());
    advance(1s);
    EXPECT_TRUE(me().isDizzyState());
    me().stopDizzy();

    me().doJump(OPEN_GROUND);
    me().doDizzy();
    me().stopDizzy();
    advance(1s);
    EXPECT_TRUE(me().isIdleState()) << "a stun that ended in the air never begins";
}

TEST_F(Movement, ARushNeedsTheRightDistanceAndItsCooldown) {
    const auto canRush = [](int distance) { return me().getCanFastMove(me().getPosition() + Vec2(distance, 0), 20); };
    EXPECT_FALSE(canRush(199));
    EXPECT_TRUE(canRush(200));
    EXPECT_TRUE(canRush(499));
    EXPECT_FALSE(canRush(500));
    me().setMustFastMove();
    EXPECT_TRUE(canRush(120));
    EXPECT_FALSE(canRush(120));

    me().setRushTargetId("7");
    me().doRush(OPEN_GROUND + Vec2(100, 0));
    EXPECT_EQ(lastSent<CS_MAP_PLAYERMOVE>().target_id, "7");
    advance(3s);
    EXPECT_FALSE(canRush(300));
    advance(2s);
    EXPECT_TRUE(canRush(300));
}

TEST_F(Movement, StandingStillIsAnnouncedOnceAndLaterStartsAutoBattle) {
    int stands = 0;
    count<Event::MainPlayerStand30S>(stands);
    me().doIdle();
    advance(29s);
    EXPECT_EQ(stands, 0);
    advance(40s);
    EXPECT_EQ(stands, 1);

    MainPlayData::get().level = 10;
    EXPECT_FALSE(OnHookController::get().getIsAutoBattle());
    advance(52s);
    EXPECT_TRUE(OnHookController::get().getIsAutoBattle());
}

}  // namespace
