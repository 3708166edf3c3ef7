/*
 * Feeds hand-built battle reports to the controller and follows their replay by advancing the
 * game's clock and reading labels, health and positions. The fixture counts the end events on the
 * bus, which tells whether a replay ended once, twice or not yet. A replay that runs through goes
 * from the walk-in, after which the skip button shows, over a gap of half a second to the actions
 * with their delayed damage, and then to its end. Skipping, closing the screen or playing another
 * report cuts this short, and several tests check what remains afterwards. The last test runs the
 * model alone, without a screen.
 */
#include <cmath>
#include <numbers>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "platform/engine/animation/AnimationNode.h"
#include "platform/ui/SpriteWidget.h"
#include "protocol/PetProtocol.h"
#include "schema/frame.h"
#include "support/FighterPlates.h"
#include "support/InGame.h"
#include "zelgame/petFight/BattleReports.h"
#include "zelgame/petFight/PetFightController.h"
#include "zelgame/petFight/PetFightEvents.h"
#include "zelgame/petFight/PetFightUtil.h"
#include "zelgame/petFight/model/PetFightModel.h"
#include "zelgame/petFight/model/vo/PFBaseVo.h"
#include "zelgame/petFight/turnPlayer/TurnPlayer.h"
#include "zelgame/petFight/view/PetFightReportEndView.h"
#include "zelgame/petFight/view/PetFightView.h"
#include "zelgame/topCurrency/view/TopCurrencyView.h"

namespace {

using namespace BattleReports;
using namespace std::chrono_literals;

// Searches depth first: a child is tested before its own subtree, and the node passed in is not
// tested itself. The result is null if there is no animation, and otherwise points into the node
// tree, so it must not be kept past the life of that tree.
const engine::AnimationNode* firstAnimationIn(const engine::Node& node) {
    for (const auto& child : node.getChildren()) {
        if (const auto* art = dynamic_cast<const engine::AnimationNode*>(child.get())) return art;
        if (const auto* found = firstAnimationIn(*child)) return found;
    }
    return nullptr;
}

class TurnPlayback : public InGame {
protected:
    void SetUp() override {
        InGame::SetUp();
        // Counts the end of whichever replay sends it, so a test that plays several reads a
        // running total or sets the count back first.
        EventBus::get().addEventListener<Event::UpdateTurnPlayerEnd>(&_listener, [this] { ++ends; });
    }

    void play(const PetBattleReport& report, const FightSetup& setup = FightSetup::pvp()) {
        PetFightController::get().playPetBattle(report, setup);
    }
    // Goes through the open screen, so a test that closes it must take what it needs from a
    // fighter beforehand.
    TurnPlayer& player() { return view<PetFightView>().turnPlayer(); }
    Ptr<PetObject> fighter(int id) { return player().fighters().find(id, "fighter"); }
    std::int64_t hpOf(int id) { return fighter(id)->getVo()->getHp(); }

    int ends = 0;

private:
    Owner _listener;
};

TEST_F(TurnPlayback, AReportWalksInPlaysEachActionAndEndsOnce) {
    play(duel({attack(1, 1, 0, {hurt(2, 300)}), attack(2, 2, 0, {hurt(1, 100)})}));
    ASSERT_TRUE(isOpen<PetFightView>());
    EXPECT_FALSE(isVisible("btnSkip"));
    EXPECT_EQ(player().fighters().attackers.size(), 1U);

    advanceUntil([&] { return isVisible("btnSkip"); });
    EXPECT_EQ(hpOf(2), 1000);
    // The gap of 0.5 s comes before the first action and its damage lands 0.3 s after the strike;
    // the last 0.05 s is a margin. Pet 2 then has 1000 - 300 = 700.
    advance(0.5s + 0.3s + 0.05s);
    EXPECT_EQ(hpOf(2), 700);
    EXPECT_EQ(textOf("roundNum"), "第1回合");
    advance(0.5s + 0.2s + 0.3s);
    EXPECT_EQ(textOf("roundNum"), "第2回合");
    EXPECT_EQ(hpOf(1), 900);
    EXPECT_EQ(ends, 0);
    advance(1.5s);
    EXPECT_EQ(ends, 1);
    inspect<PetFightView>("end");
}

// The walk onto the field strides at twice the pace of the body's own steps, from the first battle on, and what it
// leaves behind are still pictures that keep the walker's pace.
TEST_F(TurnPlayback, AWalkInStridesAtTwiceItsPaceAndLeavesStillImagesBehind) {
    play(duel({attack(1, 1, 0, {hurt(2, 300)})}));
    double ownDelay = 0;
    // The body's own pace comes from the frame table, where a longer delay means slower steps.
    // Without a "move" row the delay stays 0, which the assertion below catches.
    for (const FrameAction& action : conf(table::frame).find(fighter(1)->getVo()->getBodyModelId())->frame) {
        if (action.name == "move") ownDelay = action.delay;
    }
    ASSERT_GT(ownDelay, 0);
    // Early enough that the fighter is still walking, as the movement animation and its trail
    // exist only on the way in.
    advance(0.3s);
    const auto* body = firstAnimationIn(*fighter(1)->getHolder());
    ASSERT_TRUE(body && body->getCurrentAnimationData());
    // Half the delay per picture means twice the pace.
    EXPECT_DOUBLE_EQ(body->getCurrentAnimationData()->getDelayPerUnit(), ownDelay / 2);
    int images = 0;
    for (const auto& child : view<PetFightView>().getFightArea()->getChildren()) {
        // The fighters' own nodes bear names that begin with "fighter"; an animation under another
        // child of the area is an after-image.
        if (child->getName().starts_with("fighter")) continue;
        if (const auto* image = firstAnimationIn(*child)) {
            ++images;
            EXPECT_FALSE(image->isPlaying());
        }
    }
    // Without this count the loop would pass even if the walk left nothing behind.
    EXPECT_GT(images, 0);
}

// A melee attacker strikes from just before its target, and a whole line-up stands about them: every plate keeps
// apart from the others all through the fight, so that each name stays over its own bar.
TEST_F(TurnPlayback, EveryPlateStandsApartAllThroughAFightOfMeleeStrikes) {
    play(skirmish({attack(1, 1, MELEE_SKILL, {hurt(2, 300)}), attack(1, 4, MELEE_SKILL, {hurt(3, 200)}),
                   attack(2, 6, MELEE_SKILL, {hurt(1, 100)})}));
    // The place just before defender slot 4, where pet 2 stands and where pet 1 has to arrive for
    // its strike.
    const engine::Vec2 strike = PetFightUtil::getAttackPos(4, PetFightConst::CampType::Defender);
    bool struck = false;
    // The cap of 1200 frames of 16 ms is 19.2 s of battle, so a replay that stalls fails at the
    // end check rather than looping for ever.
    for (int frame = 0; frame < 1200 && ends == 0; ++frame) {
        const std::string overlap = overlappingPlates(*view<PetFightView>().getFightArea());
        ASSERT_TRUE(overlap.empty()) << overlap << " at frame " << frame;
        // The plates are checked before this on every frame, and the picture is taken once, on the
        // first frame that finds the striker at its target.
        if (!struck && fighter(1)->getVo()->getPosition() == strike) {
            struck = true;
            inspect<PetFightView>("melee");
        }
        advance(16ms);
    }
    EXPECT_TRUE(struck) << "the striker reached its target";
    EXPECT_EQ(ends, 1);
}

// With nothing to play there is no walk-in either: the end event and the caller's continuation
// both run inside the call, so a caller must be ready for that before it calls.
TEST_F(TurnPlayback, AReportWithoutActionsEndsBeforeTheCallReturnsAndOpensNothing) {
    int continued = 0;
    Owner owner;
    PetFightController::get().playPetBattleThen(duel({}), FightSetup::pvp(), {&owner, [&] { ++continued; }});
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(isOpen<PetFightView>());
    EXPECT_FALSE(PetFightController::get().isWaitingForReplay());
}

// Two replays overlap here. Starting the second ends the first, and that end must not be taken for
// the one the caller waits for; closing the second early does count as its end.
TEST_F(TurnPlayback, AWaitingCallerHearsTheEndOfItsOwnReplayNotOfTheOneThatWasShowing) {
    play(duel({attack(1, 1, 0, {hurt(2, 300)})}));
    advance(0.2s);
    int continued = 0;
    Owner owner;
    PetFightController::get().playPetBattleThen(duel({attack(1, 1, 0, {hurt(2, 10)})}), FightSetup::pvp(),
                                                {&owner, [&] { ++continued; }});
    EXPECT_EQ(ends, 1) << "the replay that was showing ends";
    EXPECT_EQ(continued, 0);
    close<PetFightView>();
    EXPECT_EQ(continued, 1);
}

// The result of a replay is the caller's to show once it has played, though the connection was lost meanwhile.
TEST_F(TurnPlayback, AReplayThatEndsWhileTheConnectionIsLostStillLetsItsCallerShowTheResult) {
    int continued = 0;
    Owner owner;
    PetFightController::get().playPetBattleThen(duel({attack(1, 1, 0, {hurt(2, 10)})}), FightSetup::pvp(),
                                                {&owner, [&] { ++continued; }});
    advance(0.5s);
    transport.cut();
    // Long enough for the walk-in and the single action to run out with the connection gone.
    advance(4s);
    EXPECT_TRUE(isOpen<PetFightView>());
    EXPECT_EQ(continued, 1);
}

// Pet 2 loses 400 + 900 = 1300 of 1000, and the screen stops at 0; pet 1 ends on 1000 - 50 = 950.
// The plate goes at once, while the body takes up to 0.6 s to fade.
TEST_F(TurnPlayback, SkipLeavesTheFinalHealthFadesTheFallenAndEndsOnceInAll) {
    play(duel({attack(1, 1, 0, {hurt(2, 400)}), attack(2, 1, 0, {hurt(2, 900)}), attack(3, 2, 0, {hurt(1, 50)})}));
    advanceUntil([&] { return isVisible("btnSkip"); });
    click("btnSkip");
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(hpOf(1), 950);
    EXPECT_EQ(fighter(2)->getVo()->getHp(), 0);
    EXPECT_FALSE(fighter(2)->hasTitle());
    advance(0.6s);
    EXPECT_FALSE(fighter(2)->isDrawn());
    advance(3s);
    EXPECT_EQ(hpOf(1), 950) << "no action plays after a skip";
    // Closing after a skip adds no second end, unlike closing after a replay that ran out by
    // itself.
    close<PetFightView>();
    EXPECT_EQ(ends, 1);
}

// One replay can therefore send the end event twice, and a listener that must act once has to
// allow for that.
TEST_F(TurnPlayback, ClosingAfterTheEndTellsTheEndAgain) {
    play(duel({attack(1, 1, 0, {hurt(2, 10)})}));
    advance(4s);
    EXPECT_EQ(ends, 1);
    close<PetFightView>();
    EXPECT_EQ(ends, 2);
}

// A stored fight's banner ends its replay; a screen closed before that end leaves no banner behind, and the next stored
// replay ends on a banner of its own.
TEST_F(TurnPlayback, AStoredReplayClosedEarlyLeavesNoBannerBehind) {
    // The first argument picks the kind of fight and the second is its stage, which the dungeon's
    // banner shows as 第3关.
    const auto replay = [&](int fightType) {
        receive(SC_LOOK_PET_BATTLE_REPORT{
            .report = duel({attack(1, 1, 0, {hurt(2, 10)})}), .args = {fightType, 3}, .names = {"甲", "乙"}});
    };
    replay(PetFightConst::FightType::GuildWar);
    advance(0.3s);
    ASSERT_TRUE(isOpen<PetFightView>());
    close<PetFightView>();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(game().ui().findView<PetFightReportEndView>());
    replay(PetFightConst::FightType::Dungeon);
    // The new replay has only begun, so a banner here would be one left over from the first.
    EXPECT_FALSE(isOpen<PetFightReportEndView>());
    advanceUntil([&] { return isOpen<PetFightReportEndView>(); });
    EXPECT_TRUE(showsText("第3关"));
}

TEST_F(TurnPlayback, AnotherReportOnTheOpenScreenDoesNotInheritTheGapOfTheLast) {
    play(duel({attack(1, 1, 0, {hurt(2, 10)})}));
    advanceUntil([&] { return isVisible("btnSkip"); });
    // Leaves 0.4 s of the first fight's gap. If the second fight inherited it, its action of round
    // 5 would begin within the next 0.5 s and change the round label too early.
    advance(0.1s);
    play(duel({attack(5, 1, 0, {hurt(2, 10)})}));
    advance(0.5s);
    EXPECT_EQ(textOf("roundNum"), "第1回合") << "the new fight waits for its own walk-in";
    EXPECT_FALSE(isVisible("btnSkip"));
    advance(1s);
    EXPECT_EQ(textOf("roundNum"), "第5回合");
}

TEST_F(TurnPlayback, HealsShowAtOnceAndDamageAfterTheHurtDelay) {
    PetBattleReport report = duel({attack(1, 1, 0, {hurt(1, 100, HEAL), hurt(2, 100)})});
    // Half health leaves the heal room to show: 500 + 100 = 600.
    report.attack_camp.members.front().hp_init = 500;
    play(report);
    advanceUntil([&] { return isVisible("btnSkip"); });
    // The extra 1/64 s carries the clock just past the start of the action, when the heal has
    // landed and the damage still has 0.3 s to wait.
    advance(0.5s + 1 / 64.0 * 1s);
    EXPECT_EQ(hpOf(1), 600);
    EXPECT_EQ(hpOf(2), 1000);
    advance(0.3s);
    EXPECT_EQ(hpOf(2), 900);
}

TEST_F(TurnPlayback, AWholeCampSkillEndsOnlyAfterItsTwelveEffectsAndTheStrike) {
    play(duel({attack(1, 1, WHOLE_CAMP_SKILL, {hurt(2, 100)}), attack(2, 2, 0, {hurt(1, 10)})}));
    advanceUntil([&] { return isVisible("btnSkip"); });
    advance(0.5s + 0.1s);
    EXPECT_EQ(textOf("skillName"), "天罡合击");
    // The second round may begin only when the skill is over, so by now its 100 damage has landed
    // and its name is gone.
    advanceUntil([&] { return textOf("roundNum") == "第2回合"; });
    EXPECT_EQ(hpOf(2), 900);
    EXPECT_EQ(textOf("skillName"), "");
}

TEST_F(TurnPlayback, ClosingDuringAnAttackLandsNoDamageAfterwards) {
    play(duel({attack(1, 1, RANGE_SKILL, {hurt(2, 100)})}));
    advanceUntil([&] { return isVisible("btnSkip"); });
    advance(0.5s + 0.1s);
    Ptr<PetObject> target = fighter(2);
    // Holds the fighter's data beyond the closing of the screen, so that its health can still be
    // read when the shot would have landed.
    const Shared<PFBaseVo> vo = target->getVo();
    close<PetFightView>();
    advance(2s);
    EXPECT_EQ(vo->getHp(), 1000);
}

// A ranged normal attack's shot is turned along the line from the striker to its target, though it leaves and ends at
// other heights above their feet.
TEST_F(TurnPlayback, AShotIsTurnedAlongTheLineFromTheStrikerToItsTarget) {
    constexpr int SHOT_EFFECT = 35103;
    // Two target slots make the angle depend on where the target stands; a fixed one would have to
    // fit both.
    for (const int targetSlot : {4, 2}) {
        PetBattleReport report = duel({attack(1, 1, RANGE_SKILL, {hurt(2, 10)})});
        report.defend_camp.members.front().pos = targetSlot;
        play(report);
        advanceUntil([&] { return isVisible("btnSkip"); });
        advance(0.5s + 0.1s);
        Ptr<zel::SpriteWidget> shot;
        for (const auto& child : view<PetFightView>().getFightArea()->getChildren()) {
            if (child->getName().starts_with("effect" + std::to_string(SHOT_EFFECT)))
                shot = Ptr<engine::Node>(child.get()).as<zel::SpriteWidget>();
        }
        ASSERT_TRUE(shot) << "slot " << targetSlot;
        // The line runs between the slots on the ground, not between the points where the shot
        // leaves and lands.
        const engine::Vec2 line = PetFightConst::DefendPos.at(targetSlot) - PetFightConst::AttackPos.at(4);
        // atan2 measures from the x axis towards y, and the sprite turns the other way from
        // upright. A level line to the right gives 90, and one straight up gives 0.
        EXPECT_NEAR(shot->getRotation(), 90 - std::atan2(line.y, line.x) * 180 / std::numbers::pi, 0.01)
            << "slot " << targetSlot;
        close<PetFightView>();
    }
}

TEST_F(TurnPlayback, SubstitutesOfBothCampsWalkInFromOutsideTheirSlots) {
    PetBattleReport report = duel({});
    report.attack_camp.substitutes = {pet(11, 0)};
    report.defend_camp.substitutes = {pet(12, 0)};
    // The substitutes are listed on slot 0; the slots they really take, 3 and 5, come from this
    // action.
    BattleAction entrance{.round = 1, .entrance_member = {{11, 3}, {12, 5}}};
    report.action_list = {entrance, attack(1, 11, 0, {hurt(12, 10)})};
    play(report);
    advanceUntil([&] { return isVisible("btnSkip"); });
    advance(0.5s + 1 / 64.0 * 1s);
    ASSERT_TRUE(fighter(11));
    // Attackers come in from the left of their slot and defenders from the right, so just after
    // the start both are still outside.
    EXPECT_LT(fighter(11)->getVo()->getPosition().x, PetFightConst::AttackPos.at(3).x);
    EXPECT_GT(fighter(12)->getVo()->getPosition().x, PetFightConst::DefendPos.at(5).x);
    EXPECT_TRUE(isVisible("bench"));
    advance(1.1s);
    EXPECT_FALSE(isVisible("bench"));
    EXPECT_EQ(fighter(11)->getVo()->getPosition().x, PetFightConst::AttackPos.at(3).x);
    advanceUntil([&] { return ends == 1; });
    EXPECT_EQ(fighter(12)->getVo()->getHp(), 990);
}

TEST_F(TurnPlayback, ANameThatIsNoFighterOnTheFieldNeitherStopsNorStallsTheReplay) {
    // The actions name in turn an unknown striker and target, an unknown target, an unknown skill,
    // an unknown entrant and an unknown buff. Only rounds 3 and 5 reach a fighter on the field, so
    // pet 2 ends on 1000 - 10 - 10 = 980.
    PetBattleReport report =
        duel({attack(1, 99, MELEE_SKILL, {hurt(98, 10)}), attack(2, 1, 0, {hurt(97, 5)}),
              attack(3, 1, 4242, {hurt(2, 10)}), BattleAction{.round = 4, .entrance_member = {{96, 1}}},
              attack(5, 1, MELEE_SKILL, {hurt(2, 10, DAMAGE, {{555}})})});
    // This pet has 100 health of a maximum of 0, so its percentage cannot come from a plain
    // division; 0 is expected.
    report.attack_camp.members.push_back(pet(3, 12, 100, 0));
    report.attack_camp.members.push_back(pet(1, 2));
    report.defend_camp.members.front().pet_tid = 424242;
    report.defend_camp.members.front().dress = 424242;
    play(report);
    advanceUntil([&] { return ends == 1; });
    EXPECT_EQ(hpOf(2), 980);
    EXPECT_EQ(fighter(3)->getVo()->getHpPercent(), 0);
}

// A blow can strike back at the striker itself; one that fells it mid-attack, or a fighter named twice among the
// entrants, must not leave the action waiting for an end that never comes.
TEST_F(TurnPlayback, AStrikerFelledInItsOwnActionAndATwiceNamedEntrantNeitherStallTheReplay) {
    // The three skills run different kinds of attack, and each has to finish although its striker
    // falls. The 1000 on pet 1 is its whole health, and the later actions still land: 1000 - 10 -
    // 5 = 985 for pet 2 and 1000 - 7 = 993 for pet 9.
    for (const int skill : {MELEE_SKILL, RANGE_SKILL, WHOLE_CAMP_SKILL}) {
        PetBattleReport report =
            duel({attack(1, 1, skill, {hurt(2, 10), hurt(1, 1000)}), attack(2, 2, 0, {hurt(2, 5)})});
        report.attack_camp.members.push_back(pet(3, 8));
        report.defend_camp.substitutes = {pet(9, 0)};
        report.action_list.push_back(BattleAction{.round = 3, .entrance_member = {{9, 5}, {9, 5}}});
        report.action_list.push_back(attack(4, 3, 0, {hurt(9, 7)}));
        // Closing the screen at the end of the last pass may have added an end, so the count
        // starts afresh.
        ends = 0;
        play(report);
        advance(30s);
        EXPECT_EQ(ends, 1) << "skill " << skill;
        EXPECT_EQ(hpOf(2), 985) << "skill " << skill;
        EXPECT_EQ(fighter(9)->getVo()->getHp(), 993) << "skill " << skill;
        close<PetFightView>();
    }
}

// A broken report's long lists are cut to what a battle holds, so that no frame has to place thousands of fighters,
// shots and numbers: nine members a camp, and the first hundred and twenty-eight entries of an action's lists. The
// replay and the skip read the same cut report.
TEST_F(TurnPlayback, AReportsListsAreCutToWhatABattleHolds) {
    PetBattleReport report = duel({});
    for (int id = 100; id < 400; ++id) report.attack_camp.members.push_back(pet(id, id % 9));
    report.attack_camp.members.front().id = 1;
    std::vector<BattleHurt> hurts(2000, hurt(2, 1));
    report.action_list = {attack(1, 1, RANGE_SKILL, hurts), attack(2, 1, RANGE_SKILL, hurts)};
    play(report);
    EXPECT_EQ(player().fighters().attackers.size(), 9U);
    // The label changes as the second action begins, before its shots land, so pet 2 has lost the
    // first 128 points only.
    advanceUntil([&] { return textOf("roundNum") == "第2回合"; });
    EXPECT_EQ(hpOf(2), 1000 - 128);
    click("btnSkip");
    // The skip applies the rest from the report. Reading the uncut lists would take 4000 points
    // instead of 256.
    EXPECT_EQ(hpOf(2), 1000 - 2 * 128);
}

TEST_F(TurnPlayback, AFighterWithoutAFigureStillCompletesItsAttackAfterASecond) {
    PetBattleReport report = duel({attack(1, 1, RANGE_SKILL, {hurt(2, 10)})});
    report.attack_camp.members.front().dress = 424242;
    // No figure exists for this dress, so the attack cannot wait for its animation to finish.
    play(report);
    advanceUntil([&] { return ends == 1; });
    EXPECT_EQ(hpOf(2), 990);
}

TEST_F(TurnPlayback, ShowsAFormationSkillAndASubstituteWalkingInMidFight) {
    PetBattleReport report = duel({});
    report.attack_camp.members = {pet(1, 4), pet(3, 0), pet(5, 8)};
    report.defend_camp.members = {pet(2, 4), pet(4, 2), pet(6, 6, 300)};
    report.defend_camp.substitutes = {pet(8, 0)};
    report.attack_camp.fury_init = 60;
    report.action_list = {
        attack(1, 1, WHOLE_CAMP_SKILL, {hurt(2, 200), hurt(4, 200), hurt(6, 300)}),
        BattleAction{.round = 1, .entrance_member = {{8, 6}}, .attacker_fury = 0, .defender_fury = 40},
        attack(2, 8, MELEE_SKILL, {hurt(1, 120)})};
    play(report);
    advanceUntil([&] { return isVisible("btnSkip"); });
    EXPECT_EQ(player().coreEffectCount(), 2);
    advance(0.5s + 0.45s);
    inspect<PetFightView>("formationSkill");
    advanceUntil([&] { return isVisible("bench"); });
    advance(0.2s);
    inspect<PetFightView>("substitute");
    EXPECT_EQ(textOf("labelFuryDefend"), "怒气 40");
}

// The battle deals in copper: the currency bar shows over it, and the strip of names, fury and rounds stands clear.
TEST_F(TurnPlayback, TheCurrencyBarShowsOverTheBattleAndCoversNoneOfItsStrip) {
    play(skirmish({attack(1, 1, 0, {hurt(2, 300)})}));
    advanceUntil([&] { return isVisible("btnSkip"); });
    ASSERT_TRUE(isOpen<TopCurrencyView>());
    const engine::Rect bar = widget("bar").getDerivedRect();
    for (const std::string_view part : {"roundNum", "labPlayerName", "labEnemyName", "furyBarAttack", "furyBarDefend",
                                        "labelTitle", "wtLevelReward"}) {
        // Looked up without insisting, because not every mode shows each of these parts.
        const auto shown = findWidget(part);
        if (shown) {
            EXPECT_FALSE(shown->getDerivedRect().intersects(bar)) << part;
        }
    }
    EXPECT_FALSE(widget("btnClose").getDerivedRect().intersects(bar));
    advance(AFTER_IMAGES_FADE);
    inspect<PetFightView>("with-the-bar");
    PetFightController::get().closeFightView();
    advance(100ms);
    EXPECT_FALSE(isOpen<TopCurrencyView>());
}

TEST(BattleFinalHealth, SumsEveryHurtOfTheStartersAndPassesOverSubstitutes) {
    PetFightModel model;
    EXPECT_TRUE(model.getBattleInfoResult().empty());
    PetBattleReport report = duel({attack(1, 1, 0, {hurt(2, 1500), hurt(1, 30, SUCK)}),
                                   attack(2, 2, 0, {hurt(1, 200), hurt(9, 5)}), attack(3, 1, 0, {hurt(1, 70, HEAL)})});
    report.defend_camp.substitutes = {pet(9, 0)};
    model.setBattleInfo(report);
    const auto health = model.getBattleInfoResult();
    EXPECT_EQ(health.size(), 2U);
    EXPECT_EQ(health.at(1), 900);
    EXPECT_EQ(health.at(2), -500);
}

}  // namespace
