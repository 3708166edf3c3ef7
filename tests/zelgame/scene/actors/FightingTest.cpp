/*
 * Sets the hero and monsters fighting and checks two things: the state each actor is in, and the
 * CS_BATTLE_SKILL packets that skillsSent() lists. Orders come in by three ways: straight to an
 * actor, through the scene's controller or view, and as messages from the server. The packets pile
 * up through a test until clearSent(), so a count covers all since then. Many tests turn on what
 * happens to an order that was waiting when a stun, a jump, a death or a revival came between.
 */
#include "InField.h"
#include "platform/base/Numbers.h"
#include "platform/base/Owner.h"
#include "platform/engine/animation/DrawnBounds.h"
#include "protocol/PlayerProtocol.h"
#include "schema/monster.h"
#include "schema/scene.h"
#include "support/Standoff.h"
#include "zelgame/areaWar/model/constData/AreaWarConst.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/CommandQueueUtil.h"
#include "zelgame/scene/view/SceneView.h"

namespace {

class Fighting : public InField {
protected:
    static constexpr int NORMAL_ATTACK = 1;

    static void strike() { hero().doAttack(NORMAL_ATTACK, std::nullopt); }
};

TEST_F(Fighting, NormalAttacksQueueUpIntoAComboThatAPauseRestarts) {
    giveHeroAMount();
    const int first = hero().getStartNormalSkillId();
    // The first strike begins at once and the other five wait in the queue. The combo has four
    // steps, so the six send first to first + 3, then first and first + 1. The strike after the
    // pause opens with first again instead of first + 2.
    for (int i = 0; i < 6; ++i) strike();
    EXPECT_EQ(CommandQueueUtil::getCommandNum(), 5);
    advance(6s);
    strike();
    EXPECT_EQ(skillsSent(), (std::vector{first, first + 1, first + 2, first + 3, first, first + 1, first}));

    advance(1s);
    hero().changeMountState(MountStates::Down, {}, true);
    strike();
    // The step of the combo survives the dismounting: the strike before was the first step, so
    // this one is the second, sent under its id for fighting on foot if the list has one.
    EXPECT_EQ(skillsSent().back(), SkillConsts::NormalSkillIdListStand.valueOr(first + 1)) << "it goes on on foot";
    EXPECT_EQ(hero().getBodyAction(), Actions::StandAtt2);
}

TEST_F(Fighting, ARiderLungesUnlessItsTargetStandsFirm) {
    giveHeroAMount();
    hero().doAttack(NORMAL_ATTACK, OPEN_GROUND + Vec2(200, 0));
    // The aim lies 200 pixels away, but the lunge goes only as far as the skill carries it: 0.5 *
    // 160 = 80.
    EXPECT_EQ(lastSent<CS_BATTLE_SKILL>().forward_x, OPEN_GROUND.x + 80) << "0.5 s at 160 pixels a second";
    advance(1s);

    // Read again because the first lunge has moved him; the boss is placed from where he stands
    // now.
    const Vec2 stand = hero().getPosition();
    seeMonster("7", stand + Vec2(100, 0), BOSS_TID);
    hero().setTargetID("7");
    hero().doAttack(NORMAL_ATTACK, stand + Vec2(100, 0));
    advance(300ms);
    EXPECT_EQ(hero().getPosition(), stand);
    EXPECT_THAT(lastSent<CS_BATTLE_SKILL>().target_ids, testing::ElementsAre("7"));
}

// A rider who sets upon a large boss from afar rushes up to its body and fights it from there: no lunge carries him
// through a foe that stands firm, and its middle stays clear of his figure the whole fight.
TEST_F(Fighting, ARiderFightsALargeBossFromBeforeIt) {
    constexpr int GUILD_BOSS = 540001;
    constexpr int WORLD_BOSS = 570110;
    giveHeroAMount();
    for (const int tid : {GUILD_BOSS, WORLD_BOSS}) {
        placeHero(OPEN_GROUND);
        ActorSo& boss = seeMonster("boss", OPEN_GROUND + Vec2(500, 30), tid);
        SceneView::instance()->playerAttack(NORMAL_ATTACK, "boss");
        advanceUntil([] { return hero().isAttackState(); });
        // Thirty looks, 100 ms apart, cover 3 seconds of the fight. One look at the end would miss
        // a lunge that went through the boss and came back.
        for (int look = 0; look < 30; ++look) {
            advance(100ms);
            EXPECT_TRUE(standsBefore(hero(), boss)) << tid << " after " << look * 100 << " ms";
        }
        EXPECT_GE(skillsSent().size(), 4U) << tid << ": he strikes on";
        // The boss goes and the hero gets time to finish his blow before the next round puts him
        // back at the start.
        receive(SC_MAP_REMOVEMONSTER{"boss"});
        advance(2s);
    }
}

// A monster's body, which walks stop at and skills reach to, is about as wide as its figure is drawn: its wings, tail
// or weapon may reach out of it by two cells at most. One of two cells or more stands firm under a blow, which would
// carry a rider's lunge into the middle of it.
TEST_F(Fighting, EveryMonsterIsAsLargeAsItIsDrawnAndALargeOneStandsFirm) {
    constexpr float OUTREACH = 2 * BattleConsts::GRID_LENGTH;
    int measured = 0;
    for (const MonsterRow& row : conf(table::monster)) {
        const std::string id = "m" + std::to_string(row.id);
        see(monsterRecord(id, hero().getPosition() + Vec2(0, 200), row.id));
        // The width is measured on the drawn pictures, so they must be loaded first.
        advanceUntil([&] { return engine::hasLoadedPictures(*object(id).getRo()->getNode()); });
        const engine::Rect figure = drawnFigureOf(object(id));
        // Removed before the skip below, so that a monster without a figure doesn't stay in the
        // field either.
        receive(SC_MAP_REMOVEMONSTER{id});
        if (figure.isEmpty()) continue;
        ++measured;
        // The volume is a radius in cells, hence half the figure's width. A monster of volume 2
        // may reach 2 + 2 = 4 cells to each side, so be drawn up to 8 cells wide.
        EXPECT_GE(row.volume * BattleConsts::GRID_LENGTH + OUTREACH, figure.width / 2)
            << row.id << " " << row.name << " is drawn " << figure.width << " wide";
        if (row.volume >= 2) {
            EXPECT_EQ(row.is_notrepel, -1) << row.id << " " << row.name;
        }
    }
    // Monsters with an empty figure are skipped above; this floor keeps the test from passing
    // because hardly any were measured.
    EXPECT_GE(measured, 180);
}

TEST_F(Fighting, AttacksOnATargetFollowByThemselvesButNotIntoAStunOrDeath) {
    seeMonster("7", OPEN_GROUND + Vec2(60, 0), BOSS_TID);
    hero().setTargetID("7");
    strike();
    // One strike was asked for, and the second packet is the attack that follows by itself while
    // the target is there.
    advance(900ms);
    EXPECT_EQ(skillsSent().size(), 2U);

    hero().doDizzy();
    EXPECT_EQ(skillsSent().size(), 2U);
    // Going idle doesn't end a stun; stopDizzy() has to. Death below holds in the same way until
    // doRelive().
    hero().doIdle();
    EXPECT_TRUE(hero().isDizzyState());
    hero().stopDizzy();

    strike();
    advance(400ms);
    // Leaves an attack waiting at the moment of death. The packets are cleared just before the
    // fall, so whatever is found afterwards was sent by a dead hero.
    strike();
    clearSent();
    hero().doDied();
    hero().doIdle();
    advance(1s);
    EXPECT_TRUE(skillsSent().empty());
    EXPECT_TRUE(hero().isDiedState());
    hero().doRelive();
    EXPECT_TRUE(hero().isIdleState());
}

TEST_F(Fighting, WhatWasAskedOfTheFallenIsForgottenAtTheRevival) {
    hero().doDied();
    // Three orders reach the fallen hero: a walk, a strike and a stun. None may be left over when
    // the server revives him.
    SceneController::get().mainPlayerMoveTo(0, OPEN_GROUND + Vec2(300, 0));
    strike();
    hero().doDizzy();
    receive(SC_PLAYER_RELIVE{.x = toInt(OPEN_GROUND.x), .y = toInt(OPEN_GROUND.y), .hp = 100});
    ASSERT_TRUE(hero().isIdleState());

    clearSent();
    strike();
    double farthest = 0;
    // The greatest distance is kept at each step, since the end position alone would not show a
    // walk that was broken off or led back. The old goal was 300 pixels away, so the limit of 100
    // leaves room for the strike's own movement only.
    timeUntil([&] {
        farthest = std::max<double>(farthest, hero().getPosition().distance(OPEN_GROUND));
        return hero().isIdleState();
    });
    advance(1s);
    EXPECT_LT(farthest, 100) << "no walk to where the fallen player tapped";
    EXPECT_EQ(skillsSent().size(), 1U);
    EXPECT_TRUE(hero().isIdleState()) << "nor a stun that he was spared";
}

TEST_F(Fighting, AJumpBreaksAnAttackOffAndWhatWasQueuedWaitsForTheLanding) {
    seeMonster("7", OPEN_GROUND + Vec2(60, 0), BOSS_TID);
    hero().setTargetID("7");
    strike();
    // The first strike is under way when the jump comes, and this second one is still queued. It
    // is the single packet expected after the landing.
    strike();
    advance(400ms);
    clearSent();
    hero().doJump(OPEN_GROUND + Vec2(-100, 0));
    EXPECT_TRUE(hero().isJumpState());
    EXPECT_TRUE(skillsSent().empty()) << "no attack is begun and given up at once";
    advanceUntil([] { return !hero().isJumpState(); });
    EXPECT_TRUE(hero().isAttackState());
    EXPECT_EQ(skillsSent().size(), 1U);
}

// As when the last blow fells a boss beside the stones, whose fall sends the player to gather the next one.
TEST_F(Fighting, AWalkAskedInAnAttackToWhereThePlayerStandsLetsWhatItsArrivalBeginsGoOn) {
    strike();
    const Vec2 onward = OPEN_GROUND + Vec2(300, 0);
    Owner asking;
    const Callback<> goOn{asking, [onward] { SceneController::get().mainPlayerMoveTo(0, onward); }};
    // The goal is where he already stands, so this walk is over as soon as the attack lets it
    // begin. Its arrival starts the next walk, and the ending of the first must not put him back
    // to idle after that.
    EXPECT_FALSE(SceneController::get().mainPlayerMoveTo(0, hero().getPosition(), {.onArrival = goOn}))
        << "it waits for the attack";
    advanceUntil([] { return !hero().isAttackState(); });
    EXPECT_TRUE(hero().isMoveState());
    advanceUntil([] { return hero().isIdleState(); });
    EXPECT_EQ(hero().getPosition(), onward);
}

TEST_F(Fighting, AFreeAttackStrikesAtIntervalsWhileThePlayerWalks) {
    hero().doAttack(16, std::nullopt);
    // The walk doesn't break off a free attack. Skill 16 opens it, and 17 is then sent for each of
    // the five strikes; the attack outlasts the walk of 100 pixels and is over after 2.1 seconds.
    hero().doMove(OPEN_GROUND + Vec2(100, 0));
    advance(1s);
    EXPECT_TRUE(hero().isFreeAttackState());
    EXPECT_EQ(hero().getPosition(), OPEN_GROUND + Vec2(100, 0));
    advance(1100ms);
    EXPECT_TRUE(hero().isIdleState());
    EXPECT_EQ(skillsSent(), (std::vector{16, 17, 17, 17, 17, 17}));
}

TEST_F(Fighting, AFallInAFreeAttackEndsTheWalkBegunInIt) {
    hero().doAttack(16, std::nullopt);
    hero().doMove(OPEN_GROUND + Vec2(300, 0));
    advance(300ms);
    // Taken right before the fall, 0.3 seconds into the walk, as the place where the body must
    // still lie a second later.
    const Vec2 fell = hero().getPosition();
    clearSent();
    hero().doDied();
    advance(1s);
    EXPECT_EQ(hero().getPosition(), fell) << "the body walks no further";
    EXPECT_TRUE(sent<CS_MAP_PLAYERMOVESTEP>().empty());
}

TEST_F(Fighting, OnlyTheCurrentTargetIsLetGoWhenItDiesOrLeaves) {
    ActorSo& first = seeMonster("7", OPEN_GROUND + Vec2(200, 0));
    seeMonster("8", OPEN_GROUND + Vec2(0, 200));
    hero().setTargetID("7");
    hero().setTargetID("8");
    // The hero had turned from 7 to 8, so the death of 7 must not clear his target.
    first.doDied();
    EXPECT_EQ(hero().getTargetID(), "8");

    int changes = 0;
    // Counting begins after both targets were set, so the one change is the loss of 8.
    count<Event::MainPlayerTargetChange>(changes);
    receive(SC_MAP_REMOVEMONSTER{"8"});
    EXPECT_EQ(hero().getTargetID(), "");
    EXPECT_EQ(changes, 1);
}

TEST_F(Fighting, AWayToWhatLeavesBeforeTheEndEndsInNothing) {
    // The same way is tried once for an attack and once for gathering. The monster goes while the
    // hero is still walking, and 2 seconds would be enough to act at the empty place.
    for (const int tid : {WOLF, 3001}) {
        see(monsterRecord("7", OPEN_GROUND + Vec2(400, 0), tid));
        tid == WOLF ? SceneView::instance()->playerAttack(NORMAL_ATTACK, "7")
                    : SceneView::instance()->playerGather("7");
        advance(100ms);
        ASSERT_TRUE(hero().isMoveState()) << tid;
        receive(SC_MAP_REMOVEMONSTER{"7"});
        advance(2s);
        EXPECT_TRUE(skillsSent().empty()) << "nothing is struck or gathered where it stood";
        EXPECT_EQ(hero().getTargetID(), "") << "nor chosen again";
        placeHero(OPEN_GROUND);
    }
}

TEST_F(Fighting, InTheTerritoryWarOnlyAChangeOfCampChangesTheRidersLooksAndFacing) {
    // The field's own table row is changed, so code that reads the scene's type from the table
    // finds a war map.
    const_cast<SceneRow&>(*ConfigManager::getScene(FIELD)).type = BattleConsts::MAP_TYPE_AREA_WAR;
    MainPlayData::get().camp = AreaWarConst::One;
    seeMonster("7", OPEN_GROUND + Vec2(-60, 0), BOSS_TID);
    hero().setTargetID("7");
    hero().doAttack(NORMAL_ATTACK, OPEN_GROUND + Vec2(-60, 0));
    const Directions facing = hero().getDirStateConst();
    // This event comes without a change of camp, so the blow, the target and the facing all have
    // to stay as they were.
    fireGlobalEvent(Event::SelfGuildInfoChange{});
    EXPECT_TRUE(hero().isAttackState()) << "a refreshed name plate breaks off no blow";
    EXPECT_EQ(hero().getTargetID(), "7");
    EXPECT_EQ(hero().getDirStateConst(), facing);

    hero().getVo()->setCamp(AreaWarConst::Other);
    EXPECT_TRUE(hero().isIdleState());
    EXPECT_EQ(hero().getDirStateConst(), Directions::LeftUp);
}

// Boarding or leaving a tank takes the auto-battle up with the war's targets, but not for a driver who fell with it.
TEST_F(Fighting, ATankThatBreaksAsItsDriverFallsLeavesTheAutoBattleOff) {
    const_cast<SceneRow&>(*ConfigManager::getScene(FIELD)).type = BattleConsts::MAP_TYPE_AREA_WAR;
    MainPlayData::get().camp = AreaWarConst::One;
    hero().getVo()->setTankType(1);
    advance(2s);
    EXPECT_TRUE(OnHookController::get().getIsAutoBattle());
    // Switched off by hand, so that the last check can tell whether leaving the tank switches it
    // on again.
    OnHookController::get().stopOnHook();

    // The order matters: the hero must be dead before the tank is gone. The other way round he
    // would leave the tank alive, which does take up the auto-battle.
    hero().getVo()->setHp(0);
    hero().getVo()->setTankType(0);
    advance(2s);
    EXPECT_EQ(hero().getVo()->getTankType(), 0);
    EXPECT_TRUE(hero().isDiedState());
    EXPECT_FALSE(OnHookController::get().getIsAutoBattle());
}

TEST_F(Fighting, AFlinchHoldsAMonsterInViewForEachOfItsHits) {
    ActorSo& wolf = seeMonster("7", OPEN_GROUND + Vec2(200, 0));
    const auto isOver = [&] { return wolf.isIdleState(); };
    wolf.doHurt();
    // Refused while the flinch lasts, so the wolf stays in its hurt state.
    wolf.doMove(OPEN_GROUND);
    EXPECT_TRUE(wolf.isHurtState());
    const double once = timeUntil(isOver);
    wolf.doHurt({}, 3);
    // Three hits hold three times as long as one. Time is measured in whole frames and an error in
    // the single flinch counts three times, hence the wide tolerance.
    EXPECT_NEAR(timeUntil(isOver), 3 * once, 6 * FRAME);

    ActorSo& boss = seeMonster("8", OPEN_GROUND, BOSS_TID);
    boss.doHurt();
    EXPECT_TRUE(boss.isIdleState());
}

TEST_F(Fighting, NothingOutOfViewWaitsForAnAnimation) {
    ActorSo& wolf = seeMonster("7", OUT_OF_VIEW);
    // An actor out of view has no render object, so no animation could report its end. Each action
    // below must come back to idle without one.
    ASSERT_FALSE(wolf.getRo());
    wolf.doHurt();
    EXPECT_TRUE(wolf.isIdleState());
    wolf.doBeatBack(OUT_OF_VIEW + Vec2(60, 0));
    advance(250ms);
    EXPECT_TRUE(wolf.isIdleState());
    wolf.doAttack(1001, OPEN_GROUND);
    advance(100ms);
    EXPECT_TRUE(wolf.isIdleState());
}

TEST_F(Fighting, AStunLiftedOutOfViewLeavesNoMonsterStuck) {
    constexpr int STUN = 601;
    ActorSo& wolf = seeMonster("7", OPEN_GROUND + Vec2(100, 0));
    receive(SC_MAP_ADDBUFF{{.buff_id = STUN, .target_id = "7", .time = 3000}});
    ASSERT_TRUE(wolf.isDizzyState());
    // Walking away takes the wolf's render object before the stun is lifted, so the lifting has to
    // work on the state alone.
    placeHero(OUT_OF_VIEW);
    ASSERT_FALSE(wolf.getRo());
    receive(SC_MAP_REMOVEBUFF{.buff_id = STUN, .target_id = "7"});
    EXPECT_FALSE(wolf.isDizzyState());

    placeHero(OPEN_GROUND);
    // An order to move is the real proof: a wolf still held by the stun would not reach the point.
    receive(SC_MAP_MONSTERMOVE{{.mon_id = "7", .path_list = {{3600, 2000}}}});
    advance(2s);
    EXPECT_EQ(wolf.getPosition(), Vec2(3600, 2000));
}

TEST_F(Fighting, AKilledMonsterFliesAwayFromTheBlowAndFades) {
    ActorSo& wolf = seeMonster("7", OPEN_GROUND + Vec2(100, 0));
    int gone = 0;
    // The blow comes first and the death while the wolf is in flight. The blow's origin lies 100
    // pixels to its left, so it flies to the right by BeatFlyDistance.
    wolf.doBeatFly(OPEN_GROUND, {}, MainPlayData::get().playerId, NORMAL_ATTACK);
    wolf.doDied(counting(gone));
    advance(125ms);
    EXPECT_GT(wolf.getBodyJumpingHeight(), 45);
    // The death's completion is awaited, because by then the flight and the fading must both be
    // over.
    advanceUntil([&] { return gone > 0; });

    EXPECT_EQ(wolf.getPosition(), OPEN_GROUND + Vec2(100 + StateConsts::BeatFlyDistance, 0));
    EXPECT_EQ(wolf.getRo()->getNode()->getOpacity(), 0);
    EXPECT_TRUE(wolf.isDiedState());
}

TEST_F(Fighting, GatheringEndsJustAfterItsBarUnlessThePlayerWalksOff) {
    see(monsterRecord("7", OPEN_GROUND + Vec2(60, 0), 3001));
    std::vector<int> gathered;
    EventBus::get().addEventListener<Event::GatherComplete>(
        &_owner, [&](const Event::GatherComplete& event) { gathered.push_back(event.gatherTid); });

    hero().sendGatherCMD("7");
    EXPECT_EQ(lastSent<CS_BATTLE_SKILL>().skill_id, StateConsts::GatherSkillID);
    hero().doGather("7");
    EXPECT_NEAR(timeUntil([] { return hero().isIdleState(); }), 2.1, 2 * FRAME);
    EXPECT_EQ(hero().getTargetID(), "");

    hero().sendGatherCMD("7");
    hero().doGather("7");
    // Walking off in the middle cancels the second gathering. The 3 seconds exceed the 2.1 that a
    // full one takes, so a second entry in the list would have shown up.
    hero().doMove(OPEN_GROUND + Vec2(0, 50));
    advance(3s);
    EXPECT_THAT(gathered, testing::ElementsAre(3001));
}

}  // namespace
