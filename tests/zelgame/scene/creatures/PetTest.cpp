/*
 * Checks how a pet keeps to its master, closes in on the target he chooses, strikes it, and fades
 * out and in. The main pet's mind moves between following, fast following and locking on a target;
 * the tests place the figures, choose a target, wait for a state and then look at the gap and at
 * the messages sent. The gait chosen for a gap is checked by itself, and so is a pet figure that
 * strikes on order and sends nothing.
 */
#include "zelgame/global/MainPetData.h"
#include "zelgame/scene/SceneController.h"
#include "zelgame/scene/components/DynamicPetAIComponent.h"
#include "zelgame/scene/components/PetAIComponent.h"
#include "zelgame/scene/components/pet_states/PetLockTargetState.h"
#include "zelgame/scene/creatures/AmongCreatures.h"
#include "zelgame/scene/model/vo/PetVo.h"
#include "zelgame/scene/scene_objects/DynamicPetSo.h"
#include "zelgame/scene/scene_objects/MainPetSo.h"

class MainPet : public AmongCreatures {
protected:
    static constexpr int STRIKE = 2001;

    void SetUp() override {
        AmongCreatures::SetUp();
        MainPetData::get().id = "5";
        MainPetData::get().updateSkillList({{.id = STRIKE, .level = 1}});
        see(petRecord("5", hero().getId(), near(-100, 0)));
        // Lets the pet settle before a test begins; the messages sent on the way are then dropped,
        // so that tests see just what they cause themselves.
        advanceUntil([] { return mind().isFollowState() && pet().isIdleState(); });
        clearSent();
    }

    /// An archer in place of the sword pet, set on a target too far from its master for it to strike from its stop.
    void setAnArcherOnAFarTarget() {
        // The archer takes over the id "5", so the sword pet has to go first.
        model().removePet("5");
        MapPetRecord archer = petRecord("5", hero().getId(), near(-100, 0));
        archer.pet_tid = 104;
        see(archer);
        seeMonster("7", near(600, 0));
        hero().setTargetID("7");
        advance(2s);
    }

    // Fetched at each call, since the main pet can be replaced during a test and a reference kept
    // from before would then be stale.
    static MainPetSo& pet() { return *world().mainPetSo; }
    static PetAIComponent& mind() { return pet().getAI(); }
    static double gap() { return pet().getPosition().distance(hero().getPosition()); }
    static int opacity() { return pet().getRo()->getNode()->getOpacity(); }
};

TEST_F(MainPet, ItWaitsBesideItsMasterAndRunsAfterIt) {
    place(pet(), near(-100, 0));
    // Four seconds lie before the change of place and the two that follow pass the five-second
    // mark, so one move falls between the checks.
    advance(4s);
    EXPECT_TRUE(sent<CS_MAP_PETMOVE>().empty());
    advance(2s);
    EXPECT_FALSE(sent<CS_MAP_PETMOVE>().empty()) << "it changes its place after five seconds";

    place(pet(), near(-BasePetAIComponent::FOLLOW_RANGE - 100, 0));
    advanceUntil([] { return mind().isFastFollowState(); });
    EXPECT_EQ(lastSent<CS_MAP_PETMOVE>().move_type, MoveType::FastFollow);
    advanceUntil([] { return mind().isFollowState(); });
    EXPECT_LE(gap(), hero().getVolume() + pet().getVolume() + 51);
}

TEST_F(MainPet, ItClosesInOnItsMastersTargetAndFightsUntilThatIsGone) {
    seeMonster("7", near(250, 0));
    hero().setTargetID("7");
    // No time has run yet: choosing the target has to switch the state at once.
    EXPECT_TRUE(mind().isLockTargetState());
    advanceUntil([&] { return !sent<CS_PET_BATTLE_SKILL>().empty(); });
    EXPECT_EQ(lastSent<CS_PET_BATTLE_SKILL>().skill_id, STRIKE);
    EXPECT_EQ(lastSent<CS_PET_BATTLE_SKILL>().target_ids, std::vector<std::string>{"7"});
    advance(3s);
    EXPECT_GE(sent<CS_PET_BATTLE_SKILL>().size(), 2U);

    model().removeMonster("7");
    advance(1s);
    EXPECT_TRUE(mind().isFollowState());
}

TEST_F(MainPet, ATargetOnItsMastersOwnPositionIsReachedToo) {
    // The pet starts 340 from the target, which stands exactly where its master does, so a
    // stopping place worked out from the direction between those two would have none to go by.
    place(pet(), near(-340, 0));
    seeMonster("7", hero().getPosition());
    hero().setTargetID("7");
    advanceUntil([&] { return !sent<CS_PET_BATTLE_SKILL>().empty(); });
    EXPECT_LT(gap(), 200);
}

TEST_F(MainPet, AnArcherWaitsOutAFarTargetAndThenFollowsAgain) {
    setAnArcherOnAFarTarget();
    EXPECT_TRUE(mind().isLockTargetState());
    // The target is 600 from the master, so a gap below 200 shows that the pet stayed by him and
    // did not go for it.
    EXPECT_LT(gap(), 200);

    model().removeMonster("7");
    advance(200ms);
    EXPECT_TRUE(mind().isFollowState());
}

// An archer that waits out a far target by its master is not left behind: it strikes once its master has walked up to
// the target, and keeps up with him when he walks off with the target still chosen.
TEST_F(MainPet, AnArcherWaitingOutAFarTargetGoesWithItsMaster) {
    setAnArcherOnAFarTarget();
    ASSERT_TRUE(sent<CS_PET_BATTLE_SKILL>().empty());

    place(hero(), near(500, 0));
    advanceUntil([&] { return !sent<CS_PET_BATTLE_SKILL>().empty(); });
    // Counted from his new place, this puts him 2000 from the start and 1400 past the target,
    // which stays chosen.
    place(hero(), near(1500, 0));
    advance(5s);
    EXPECT_LT(gap(), BasePetAIComponent::FOLLOW_RANGE);
    EXPECT_EQ(hero().getTargetID(), "7");
}

// A stun, or the server putting the pet down elsewhere, ends its walk without the walk's end.
TEST_F(MainPet, AWalkCutShortIsTakenUpAgain) {
    const std::function<void()> cuts[] = {
        [this] {
            ASSERT_TRUE(pet().doDizzy());
            advance(500ms);
            pet().stopDizzy();
        },
        [this] {
            // The pet is put down exactly where it already is, so the walk is broken off without
            // any change of place.
            const engine::Vec2 point = pet().getPosition();
            receive(SC_MAP_RESETPLAYERPOS{.x = toInt(point.x), .y = toInt(point.y), .actor_id = "5"});
        },
    };
    // Each cut is tried on both walks, first while the pet runs after its master and then while it
    // closes in on a target.
    for (const auto& cut : cuts) {
        place(pet(), near(-BasePetAIComponent::FOLLOW_RANGE - 300, 0));
        advanceUntil([] { return mind().isFastFollowState() && pet().isMoveState(); });
        cut();
        advanceUntil([] { return mind().isFollowState(); });
        EXPECT_LT(gap(), BasePetAIComponent::FOLLOW_RANGE);

        advanceUntil([] { return !pet().isMoveState(); });
        seeMonster("7", near(340, 0));
        hero().setTargetID("7");
        advanceUntil([] { return pet().isMoveState(); });
        cut();
        // Clearing after the cut makes sure that the strike waited for comes from a walk taken up
        // again.
        clearSent();
        advanceUntil([&] { return !sent<CS_PET_BATTLE_SKILL>().empty(); });
        // Puts the scene back for the next cut, which sees a monster with the same id.
        model().removeMonster("7");
        hero().setTargetID("");
        advanceUntil([] { return mind().isFollowState(); });
    }
}

TEST_F(MainPet, ItLeavesFriendsAlone) {
    see(playerRecord("2", near(150, 0)));
    // The player is still in peace mode, so the other one can be chosen but not attacked, and the
    // pet must not even lock on.
    hero().setTargetID("2");
    advance(2s);
    EXPECT_TRUE(mind().isFollowState());
    EXPECT_TRUE(sent<CS_PET_BATTLE_SKILL>().empty());
}

TEST_F(MainPet, ItFadesOutAndInAgain) {
    pet().showOutScene();
    advance(3s);
    EXPECT_EQ(opacity(), 0);

    pet().showInScene();
    // The checks fall 450, 700 and 950ms after the call: still hidden, about half faded in, and
    // fully opaque.
    advance(450ms);
    EXPECT_EQ(opacity(), 0);
    advance(250ms);
    EXPECT_NEAR(opacity(), 128, 25);
    advance(250ms);
    EXPECT_EQ(opacity(), 255);
    EXPECT_TRUE(mind().isFollowState());
}

// A flight hides the pet a moment after its take-off; one cut short before that, whose landing the server has
// answered by setting the pet down, leaves the pet as it stands.
TEST_F(MainPet, AFlightCutShortAtItsTakeOffLeavesItInSight) {
    hero().doFly(near(700, 0));
    advance(50ms);
    hero().doForceIdle();
    const engine::Vec2 landing = hero().getPosition();
    receive(SC_MAP_RESETPETPOS{.x = toInt(landing.x), .y = toInt(landing.y), .pet_id = "5"});
    // Long enough for a hiding still pending from the take-off to show itself.
    advance(2s);
    EXPECT_FALSE(mind().isFlyHideState());
    EXPECT_EQ(opacity(), engine::OPAQUE);
}

TEST_F(MainPet, ATapGoesThroughItToTheMap) {
    tapOn(pet());
    EXPECT_EQ(hero().getTargetID(), "");
    EXPECT_TRUE(hero().isMoveState());
}

TEST(PetLock, TheGapDecidesTheGait) {
    using enum PetLockTargetState::LockType;
    const struct {
        double gap;
        PetLockTargetState::LockType pet, figure;
    } cases[] = {{0, None, None}, {199, Move, Move}, {200, Move, Rush}, {500, Rush, Flash}, {800, Flash, Flash}};
    // The same gap can give two gaits: at 200 the pet still walks while a figure rushes, and at
    // 500 the pet rushes while a figure flashes. A gap of 0 needs no move for either.
    for (const auto& [gap, pet, figure] : cases) {
        EXPECT_EQ(PetLockTargetState::chooseLockType(gap, false), pet) << gap;
        EXPECT_EQ(PetLockTargetState::chooseLockType(gap, true), figure) << gap;
    }
}

class PetFigure : public AmongCreatures {};

TEST_F(PetFigure, ItStrikesOnceOnOrderAndReportsNothing) {
    DynamicPetSo& figure = *SceneController::get().createDynamicPet(
        "11", near(0, -144), {.petId = "8", .petTid = 101, .ownerId = hero().getId(), .dress = 4100});
    // An order against someone who may not be attacked is dropped, so the figure stays idle.
    figure.attackOnce(&see(playerRecord("2", near(0, 150))));
    EXPECT_TRUE(figure.getAI().isIdleState());

    ActorSo& wolf = seeMonster("7", near(450, 0));
    figure.attackOnce(&wolf);
    advanceUntil([&] { return figure.isAttackState(); });
    // The wolf stood 450 from the hero, so the figure must have closed in before it struck.
    EXPECT_LT(figure.getPosition().distance(wolf.getPosition()), 160);
    advanceUntil([&] { return figure.getAI().isIdleState(); });
    advance(4s);
    EXPECT_LT(figure.getPosition().distance(hero().getPosition()), 250);
    // The figure has walked and struck by now, so empty lists show that neither was reported.
    EXPECT_TRUE(sent<CS_PET_BATTLE_SKILL>().empty() && sent<CS_MAP_PETMOVE>().empty());
}
