#include "InField.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/model/consts/SkillConsts.h"
#include "zelgame/scene/utils/CommandQueueUtil.h"

namespace {

class Fighting : public InField {
protected:
    static constexpr int NORMAL_ATTACK = 1;

    static void strike() { me().doAttack(NORMAL_ATTACK, std::nullopt); }
};

TEST_F(Fighting, NormalAttacksQueueUpIntoAComboThatAPauseRestarts) {
    giveMeAMount();
    const int first = me().getStartNormalSkillId();
    for (int i = 0; i < 6; ++i) strike();
    EXPECT_EQ(CommandQueueUtil::getCommandNum(), 5);
    advance(6s);
    strike();
    EXPECT_EQ(skillsSent(), (std::vector{first, first + 1, first + 2, first + 3, first, first + 1, first}));

    advance(1s);
    me().changeMountState(MountStates::Down, {}, true);
    strike();
    EXPECT_EQ(skillsSent().back(), SkillConsts::NormalSkillIdListStand.valueOr(first + 1)) << "it goes on on foot";
    EXPECT_EQ(me().getBodyAction(), Actions::StandAtt2);
}

TEST_F(Fighting, ARiderLungesUnlessItsTargetStandsFirm) {
    giveMeAMount();
    me().doAttack(NORMAL_ATTACK, OPEN_GROUND + Vec2(200, 0));
    EXPECT_EQ(lastSent<CS_BATTLE_SKILL>().forward_x, OPEN_GROUND.x + 80) << "0.5 s at 160 pixels a second";
    advance(1s);

    const Vec2 stand = me().getPosition();
    see("7", stand + Vec2(100, 0), BOSS_TID, BattleConsts::MONSTER_TYPE_BOSS);
    me().setTargetID("7");
    me().doAttack(NORMAL_ATTACK, stand + Vec2(100, 0));
    advance(300ms);
    EXPECT_EQ(me().getPosition(), stand);
    EXPECT_THAT(lastSent<CS_BATTLE_SKILL>().target_ids, testing::ElementsAre("7"));
}

TEST_F(Fighting, AttacksOnATargetFollowByThemselvesButNotIntoAStunOrDeath) {
    see("7", OPEN_GROUND + Vec2(60, 0), BOSS_TID, BattleConsts::MONSTER_TYPE_BOSS);
    me().setTargetID("7");
    strike();
    advance(900ms);
    EXPECT_EQ(skillsSent().size(), 2U);

    me().doDizzy();
    EXPECT_EQ(skillsSent().size(), 2U);
    me().doIdle();
    EXPECT_TRUE(me().isDizzyState());
    me().stopDizzy();

    strike();
    advance(400ms);
    strike();
    clearSent();
    me().doDied();
    me().doIdle();
    advance(1s);
    EXPECT_TRUE(skillsSent().empty());
    EXPECT_TRUE(me().isDiedState());
    me().doRelive();
    EXPECT_TRUE(me().isIdleState());
}

TEST_F(Fighting, AFreeAttackStrikesAtIntervalsWhileThePlayerWalks) {
    me().doAttack(16, std::nullopt);
    me().doMove(OPEN_GROUND + Vec2(100, 0));
    advance(1s);
    EXPECT_TRUE(me().isFreeAttackState());
    EXPECT_EQ(me().getPosition(), OPEN_GROUND + Vec2(100, 0));
    advance(1100ms);
    EXPECT_TRUE(me().isIdleState());
    EXPECT_EQ(skillsSent(), (std::vector{16, 17, 17, 17, 17, 17}));
}

TEST_F(Fighting, OnlyTheCurrentTargetIsLetGoWhenItDiesOrLeaves) {
    ActorSo& first = see("7", OPEN_GROUND + Vec2(200, 0));
    see("8", OPEN_GROUND + Vec2(0, 200));
    me().setTargetID("7");
    me().setTargetID("8");
    first.doDied();
    EXPECT_EQ(me().getTargetID(), "8");

    int changes = 0;
    count<Event::MainPlayerTargetChange>(changes);
    receive(SC_MAP_REMOVEMONSTER{"8"});
    EXPECT_EQ(me().getTargetID(), "");
    EXPECT_EQ(changes, 1);
}

TEST_F(Fighting, AFlinchHoldsAMonsterInViewForEachOfItsHits) {
    ActorSo& slime = see("7", OPEN_GROUND + Vec2(200, 0));
    const auto isOver = [&] { return slime.isIdleState(); };
    slime.doHurt();
    slime.doMove(OPEN_GROUND);
    EXPECT_TRUE(slime.isHurtState());
    const double once = timeUntil(isOver);
    slime.doHurt({}, 3);
    EXPECT_NEAR(timeUntil(isOver), 3 * once, 6 * FRAME);

    ActorSo& boss = see("8", OPEN_GROUND, BOSS_TID, BattleConsts::MONSTER_TYPE_BOSS);
    boss.doHurt();
    EXPECT_TRUE(boss.isIdleState());
}

TEST_F(Fighting, NothingOutOfViewWaitsForAnAnimation) {
    ActorSo& slime = see("7", OUT_OF_VIEW);
    ASSERT_FALSE(slime.getRo());
    slime.doHurt();
    EXPECT_TRUE(slime.isIdleState());
    slime.doBeatBack(OUT_OF_VIEW + Vec2(60, 0));
    advance(250ms);
    EXPECT_TRUE(slime.isIdleState());
    slime.doAttack(1001, OPEN_GROUND);
    advance(100ms);
    EXPECT_TRUE(slime.isIdleState());
}

TEST_F(Fighting, AKilledMonsterFliesAwayFromTheBlowAndFades) {
    ActorSo& slime = see("7", OPEN_GROUND + Vec2(100, 0));
    int gone = 0;
    slime.doBeatFly(OPEN_GROUND, {}, MainPlayData::get().playerId, NORMAL_ATTACK);
    slime.doDied(counting(gone));
    advance(125ms);
    EXPECT_GT(slime.getBodyJumpingHeight(), 45);
    advanceUntil([&] { return gone > 0; });

    EXPECT_EQ(slime.getPosition(), OPEN_GROUND + Vec2(100 + StateConsts::BeatFlyDistance, 0));
    EXPECT_EQ(slime.getRo()->getNode()->getOpacity(), 0);
    EXPECT_TRUE(slime.isDiedState());
}

TEST_F(Fighting, GatheringEndsJustAfterItsBarUnlessThePlayerWalksOff) {
    see("7", OPEN_GROUND + Vec2(60, 0), 3001, BattleConsts::MONSTER_TYPE_COLLECT);
    std::vector<int> gathered;
    EventBus::get().addEventListener<Event::GatherComplete>(
        &_owner, [&](const Event::GatherComplete& event) { gathered.push_back(event.gatherTid); });

    me().sendGatherCMD("7");
    EXPECT_EQ(lastSent<CS_BATTLE_SKILL>().skill_id, StateConsts::GatherSkillID);
    me().doGather("7");
    EXPECT_NEAR(timeUntil([] { return me().isIdleState(); }), 2.1, 2 * FRAME);
    EXPECT_EQ(me().getTargetID(), "");

    me().sendGatherCMD("7");
    me().doGather("7");
    me().doMove(OPEN_GROUND + Vec2(0, 50));
    advance(3s);
    EXPECT_THAT(gathered, testing::ElementsAre(3001));
}

}  // namespace
