/*
 * Runs the player's XP call against the game clock and checks its stages: the screen darkens and
 * the target is put aside, the fight resumes, the waves run out and the end is reported. Further
 * tests follow the fitted companions that the call brings out and the cases where a fall, a lost
 * target or a change of map cuts in. The advance times matter, since each check has to land inside
 * a certain stage of the call. The last tests check XPCallPlan's ring positions and dealing of
 * targets without a scene.
 */
#include "core/GameScene.h"
#include "protocol/PetProtocol.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/scene/components/DynamicPetAIComponent.h"
#include "zelgame/scene/components/parallel_states/XPCallPlan.h"
#include "zelgame/scene/creatures/AmongCreatures.h"
#include "zelgame/scene/scene_objects/DynamicPetSo.h"
#include "zelgame/scene/scene_objects/MainPlayerAppearance.h"
#include "zelgame/scene/subcontroller/OnHookController.h"
#include "zelgame/scene/utils/CommandQueueUtil.h"
#include "zelgame/scene/view/PlateRoom.h"
#include "zelgame/scene/view/SceneView.h"

class XPCall : public AmongCreatures {
protected:
    // Read from the effect layer taking touches: while the show is on, it keeps taps from the
    // world beneath.
    static bool isDark() { return game().scene().uiEffectLayer->isTouchEnabled(); }
    static bool isRunning() { return hero().getParallelStates().isRunning(ParallelStates::XPPetCall); }
};

TEST_F(XPCall, ItDarkensTheScreenThenResumesTheFightAndEndsAfterItsWaves) {
    seeMonster("7", near(100, 0));
    hero().setTargetID("7");
    hero().appearance().doXPPetCall();
    advance(700ms);
    // A second call while one is running must do nothing, hence the single CS_XP_BATTLE below.
    hero().appearance().doXPPetCall();
    screenshot("xp-call");
    EXPECT_EQ(sent<CS_XP_BATTLE>().size(), 1U);
    EXPECT_TRUE(sent<CS_XP_BATTLE_1_STAGE>().empty());
    EXPECT_TRUE(isDark());
    // The player's figure is lifted to the topmost node for the show and has to return to the
    // object layer afterwards.
    EXPECT_EQ(hero().getRo()->getParent().get(), world().topMostNode.get());
    EXPECT_EQ(hero().getTargetID(), "");

    advance(750ms);
    EXPECT_EQ(sent<CS_XP_BATTLE_1_STAGE>().size(), 1U);
    EXPECT_FALSE(isDark());
    EXPECT_EQ(hero().getRo()->getParent().get(), world().sceneObjectLayer.get());
    EXPECT_EQ(hero().getTargetID(), "7");

    // About 6.35 s after the call it still runs, and by 6.75 s it has ended; the two checks
    // bracket its length.
    advance(4900ms);
    EXPECT_TRUE(isRunning());
    advance(400ms);
    EXPECT_FALSE(isRunning());
    EXPECT_EQ(sent<CS_XP_BATTLE_END>().size(), 1U);
}

// Three fitted companions stand left of, below and right of the player, named by the call and their slots; they show
// themselves with the flash, follow once the show is over, and leave one after another when the call ends.
TEST_F(XPCall, TheFittedCompanionsComeOutOnTheRingAndLeaveOneByOne) {
    // The slot decides the figure's id in the scene: slots 1, 2 and 5 appear as "11", "12" and
    // "15".
    const auto fitted = [](const char* id, int slot) {
        return PetRecord{.id = id,
                         .tid = 101,
                         .name = "青鸾",
                         .star = 3,
                         .state = PetConst::PetState::Combine,
                         .dress = 4100,
                         .combi_pos = slot};
    };
    receive(SC_PET_LIST{{fitted("a", 1), fitted("b", 2), fitted("c", 5)}});
    const auto figure = [](const char* id) { return SceneView::instance()->getDynamicPet(id); };
    hero().appearance().doXPPetCall();
    advance(500ms);
    ASSERT_TRUE(figure("11") && figure("12") && figure("15"));
    // The figures exist before they are seen, so that the flash can reveal them already in place.
    EXPECT_FALSE(figure("11")->isVisible());
    advance(400ms);
    screenshot("xp-call-companions");
    EXPECT_TRUE(figure("12")->isVisible());
    EXPECT_LT(figure("11")->getPosition().distance(near(-240, 0)), 1);
    EXPECT_LT(figure("12")->getPosition().distance(near(0, -144)), 1);
    EXPECT_LT(figure("15")->getPosition().distance(near(240, 0)), 1);
    EXPECT_TRUE(figure("15")->getAI().isIdleState());

    advance(600ms);
    EXPECT_TRUE(figure("15")->getAI().isFollowState());
    // A companion that has left is no longer found. The first departure is waited for, then 250 ms
    // are enough for the second but not for the third.
    advanceUntil([&] { return !figure("11"); });
    EXPECT_TRUE(figure("12") && figure("15"));
    advance(250ms);
    EXPECT_FALSE(figure("12"));
    EXPECT_TRUE(figure("15"));
}

// The companions that the call brings out follow the player close, and a name of theirs that comes over his own gives
// way, as any companion's does.
TEST_F(XPCall, ACalledCompanionsPlateGivesWayToThePlayersOwn) {
    receive(SC_PET_LIST{{{.id = "a",
                          .tid = 101,
                          .name = "青鸾",
                          .star = 3,
                          .state = PetConst::PetState::Combine,
                          .dress = 4100,
                          .combi_pos = 2}}});
    hero().appearance().doXPPetCall();
    advance(900ms);
    const auto called = SceneView::instance()->getDynamicPet("12");
    ASSERT_TRUE(called);
    const auto own = FigureUtil::titleOf(hero());
    const auto theirs = FigureUtil::titleOf(*called);
    ASSERT_TRUE(theirs->isShown()) << "on the ring, clear of the player";
    // Only the companion is moved, so the change in its plate comes from the overlap alone.
    place(*called, near(6, 4));
    advance(300ms);
    ASSERT_TRUE(PlateRoom::meet(theirs->getShownBox(), own->getShownBox()));
    screenshot("called-companion-on-player");
    EXPECT_FALSE(theirs->isShown()) << "the companion's name lies over the player's";
    EXPECT_TRUE(own->isShown());
}

// The show's end takes up the fight and the auto-battle that it put aside, but not where a fall has ended them, nor
// on a target that died or left meanwhile.
TEST_F(XPCall, WhatFellOrWentDuringTheShowIsNotTakenUpAgain) {
    const std::int64_t hp = hero().getVo()->getHp();
    // Each entry gets the target's id, though the player's fall ignores it.
    const std::vector<std::pair<std::string, std::function<void(const std::string&)>>> happenings{
        {"the player falls", [](const std::string&) { hero().getVo()->setHp(0); }},
        {"the target falls", [this](const std::string& id) { receive(SC_MONSTER_UPDATE_HP{id, 0, MONSTER_HP}); }},
        {"the target leaves", [this](const std::string& id) { receive(SC_MAP_REMOVEMONSTER{id}); }},
    };
    for (const auto& [happening, happen] : happenings) {
        const std::string id = "wolf when " + happening;
        seeMonster(id, near(100, 0));
        hero().setTargetID(id);
        hero().appearance().doXPPetCall();
        advance(500ms);
        // Strikes at 500 ms, while the target is still put aside; the second that follows carries
        // the call past the point where the fight would resume.
        happen(id);
        clearSent();
        advance(1s);
        EXPECT_EQ(hero().getTargetID(), "") << happening;
        EXPECT_TRUE(sent<CS_BATTLE_SKILL>().empty()) << happening;
        EXPECT_EQ(CommandQueueUtil::getCommandNum(), 0) << happening << ": no blow waits for a revival";
        // The call has to be over before the next round, because a call made while one runs is
        // ignored.
        advanceUntil([] { return !isRunning(); });
        hero().getVo()->setHp(hp);
        hero().doForceIdle();
    }

    OnHookController::get().startOnHook();
    advance(500ms);
    hero().appearance().doXPPetCall();
    advance(500ms);
    hero().getVo()->setHp(0);
    advance(1s);
    EXPECT_FALSE(OnHookController::get().getIsAutoBattle()) << "a fall ends the auto-battle for good";
}

TEST_F(XPCall, LeavingTheMapDuringTheShowClearsTheScreen) {
    // Counted before the call, so that whatever the show adds must be gone after the change of
    // map.
    const std::size_t layers = game().scene().uiEffectLayer->getChildren().size();
    hero().appearance().doXPPetCall();
    step();
    changeMap(VILLAGE, {1400, 900});
    advance(2s);
    EXPECT_FALSE(isDark());
    EXPECT_EQ(game().scene().uiEffectLayer->getChildren().size(), layers);
    EXPECT_EQ(sent<CS_XP_BATTLE_END>().size(), 1U);
    // The walk proves that touches reach the world again and are not caught by a leftover layer.
    tapMap(near(200, -50));
    EXPECT_TRUE(hero().isMoveState());
}

TEST_F(XPCall, AStunnedPlayerCannotCall) {
    hero().doDizzy();
    hero().appearance().doXPPetCall();
    EXPECT_FALSE(isRunning());
}

TEST(XPCallPlan, FiguresStandOnAFlatRing) {
    // A single figure stands straight below, two stand left and right. The ring is flat: 240 to
    // the sides but 144 downwards.
    EXPECT_LT(XPCallPlan::ringOffset(0, 1).distance({0, -144}), 0.01);
    EXPECT_LT(XPCallPlan::ringOffset(0, 2).distance({-240, 0}), 0.01);
    EXPECT_LT(XPCallPlan::ringOffset(1, 2).distance({240, 0}), 0.01);
}

TEST(XPCallPlan, TargetsAreDealtInOrderAndNearOnesFirstWhenThereAreTooMany) {
    using Ids = std::vector<std::string>;
    // With fewer targets than asked for, they are dealt round in the given order, whatever their
    // distance.
    EXPECT_EQ(XPCallPlan::dealTargets({{"a", 500}, {"b", 10}}, 3), (Ids{"a", "b", "a"}));
    // With too many, near ones move to the front but are not sorted: d at 349 comes before b at
    // 10, a at 350 follows them, and c is left out.
    EXPECT_EQ(XPCallPlan::dealTargets({{"a", 350}, {"b", 10}, {"c", 500}, {"d", 349}}, 3), (Ids{"d", "b", "a"}));
    // No targets give an empty list, even though three were asked for.
    EXPECT_EQ(XPCallPlan::dealTargets({}, 3), Ids{});
}
