#include "core/GameScene.h"
#include "zelgame/scene/components/parallel_states/XPCallPlan.h"
#include "zelgame/scene/creatures/AmongCreatures.h"
#include "zelgame/scene/scene_objects/MainPlayerAppearance.h"

class XPCall : public AmongCreatures {
protected:
    static bool isDark() { return game().scene().uiEffectLayer->isTouchEnabled(); }
    static bool isRunning() { return hero().getParallelStates().isRunning(ParallelStates::XPPetCall); }
};

TEST_F(XPCall, ItDarkensTheScreenThenResumesTheFightAndEndsAfterItsWaves) {
    seeMonster("7", near(100, 0));
    hero().setTargetID("7");
    hero().appearance().doXPPetCall();
    advance(700ms);
    hero().appearance().doXPPetCall();
    screenshot("xp-call");
    EXPECT_EQ(sent<CS_XP_BATTLE>().size(), 1U);
    EXPECT_TRUE(sent<CS_XP_BATTLE_1_STAGE>().empty());
    EXPECT_TRUE(isDark());
    EXPECT_EQ(hero().getRo()->getParent().get(), world().topMostNode.get());
    EXPECT_EQ(hero().getTargetID(), "");

    advance(750ms);
    EXPECT_EQ(sent<CS_XP_BATTLE_1_STAGE>().size(), 1U);
    EXPECT_FALSE(isDark());
    EXPECT_EQ(hero().getRo()->getParent().get(), world().sceneObjectLayer.get());
    EXPECT_EQ(hero().getTargetID(), "7");

    advance(4900ms);
    EXPECT_TRUE(isRunning());
    advance(400ms);
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(sent<CS_XP_BATTLE_END>().size(), 1U);
}

TEST_F(XPCall, LeavingTheMapDuringTheShowClearsTheScreen) {
    const std::size_t layers = game().scene().uiEffectLayer->getChildren().size();
    hero().appearance().doXPPetCall();
    step();
    changeMap(VILLAGE, {1400, 900});
    advance(2s);
    EXPECT_FALSE(isDark());
    EXPECT_EQ(game().scene().uiEffectLayer->getChildren().size(), layers);
    EXPECT_EQ(sent<CS_XP_BATTLE_END>().size(), 1U);
    tapMap(near(200, -50));
    EXPECT_TRUE(hero().isMoveState());
}

TEST_F(XPCall, AStunnedPlayerCannotCall) {
    hero().doDizzy();
    hero().appearance().doXPPetCall();
    EXPECT_FALSE(isRunning());
}

TEST(XPCallPlan, FiguresStandOnAFlatRing) {
    EXPECT_LT(XPCallPlan::ringOffset(0, 1).distance({0, -144}), 0.01);
    EXPECT_LT(XPCallPlan::ringOffset(0, 2).distance({-240, 0}), 0.01);
    EXPECT_LT(XPCallPlan::ringOffset(1, 2).distance({240, 0}), 0.01);
}

TEST(XPCallPlan, TargetsAreDealtInOrderAndNearOnesFirstWhenThereAreTooMany) {
    using Ids = std::vector<std::string>;
    EXPECT_EQ(XPCallPlan::dealTargets({{"a", 500}, {"b", 10}}, 3), (Ids{"a", "b", "a"}));
    EXPECT_EQ(XPCallPlan::dealTargets({{"a", 350}, {"b", 10}, {"c", 500}, {"d", 349}}, 3), (Ids{"d", "b", "a"}));
    EXPECT_EQ(XPCallPlan::dealTargets({}, 3), Ids{});
}
