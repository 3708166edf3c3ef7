// The world as a player meets it: entering, walking by tap, and a fight.
#include "support/InWorld.h"
#include "zelgame/scene/model/vo/ActorVo.h"

TEST_F(InWorld, ThePlayerStandsInTheVillageAndWalksToATap) {
    advance(1s);
    EXPECT_TRUE(hero().getRo());
    EXPECT_EQ(onScreen(hero().getPosition()).x, 640);
    screenshot("village");

    const engine::Vec2 goal = hero().getPosition() + engine::Vec2(200, 80);
    tapMap(goal);
    advance(200ms);
    EXPECT_TRUE(hero().isMoveState());
    screenshot("walking");
    // Walking ends by itself: the hero turns idle on arrival, and the distance check below allows
    // him to stop a little short of the goal.
    advanceUntil([] { return hero().isIdleState(); });
    EXPECT_LT(hero().getPosition().distance(goal), 2);
    // He has gone about 200 to the right on the map yet is still at x 640 on the screen, so the
    // view has travelled with him.
    EXPECT_NEAR(onScreen(hero().getPosition()).x, 640, 1);
    EXPECT_FALSE(sent<CS_MAP_PLAYERMOVE>().empty());
}

TEST_F(InWorld, ATappedMonsterIsChasedStruckAndKilled) {
    changeMap(FIELD, MEADOW);
    // Held weakly so that the test does not keep the actor alive: the last checks need this
    // pointer to turn empty once the world lets go of the wolf.
    const Weak<ActorSo> wolf = &seeMonster("m1", MEADOW + engine::Vec2(220, -20));
    advance(500ms);
    tapMap(wolf->getPosition() + engine::Vec2(0, 30));
    advanceUntil([this] { return !sent<CS_BATTLE_SKILL>().empty(); });
    const auto strike = lastSent<CS_BATTLE_SKILL>();
    EXPECT_EQ(strike.target_ids, std::vector<std::string>{"m1"});

    seeSkill(player.id, strike.skill_id, {hitRecord("m1", 400, 600)});
    advance(200ms);
    EXPECT_EQ(wolf->getVo()->getHp(), 400);
    EXPECT_FALSE(isVisible("textNotice"));
    screenshot("fight");

    seeSkill(player.id, strike.skill_id, {hitRecord("m1", 0, 400)});
    advance(1800ms);
    EXPECT_FALSE(world().getActor("m1"));
    // With true as its second argument the lookup still finds the wolf while it is dying; a second
    // later this fails too.
    EXPECT_EQ(world().getActor("m1", true).get(), wolf.get());
    EXPECT_TRUE(wolf->isDiedState());
    advance(1s);
    EXPECT_FALSE(wolf);
    EXPECT_FALSE(world().getActor("m1", true));
}
