/*
 * Checks how savvy steps, levels and multipliers are judged, and when the HUD offers a savvy
 * raise. The first three tests put steps and records straight to PetSavvy, so they rest on the
 * sample tables and need no messages. The last one sends pets, bag and savvy through receive and
 * reads the notification list after each change.
 */
#include <algorithm>

#include "WithPets.h"
#include "protocol/PetSavvyProtocol.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/moduleNotifi/ModuleNotificationController.h"
#include "zelgame/moduleNotifi/model/ModuleNotificationModel.h"
#include "zelgame/pet/model/topics/PetSavvy.h"

namespace {

using enum SavvyMultiplier::Kind;

// On the sample steps: 2 raises the savvy multiplier and brings the star one; 3 raises savvy again and brings skill.
class PetSavvyRules : public WithPets {
protected:
    static SavvyRecord record(int lv, int step) { return {.pos = 1, .lv = lv, .step = step}; }
};

TEST_F(PetSavvyRules, TheNextStepsMultipliersAreComparedWithThoseHeldNow) {
    const auto shown = PetSavvy::getShownMultipliers(1);
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown.at(0).type, Intimacy);
    EXPECT_EQ(shown.at(1).type, Star);

    // The first argument is the step held now. Intimacy is held at step 1 already, so it comes
    // back with a rise; star is not, so it comes back as new.
    const SavvyMultiplierLine raised = PetSavvy::compareWithStep(1, shown.at(0));
    EXPECT_EQ(raised.value, 200);
    EXPECT_FALSE(raised.isNew);
    EXPECT_EQ(raised.rise, 200);
    const SavvyMultiplierLine brought = PetSavvy::compareWithStep(1, shown.at(1));
    EXPECT_EQ(brought.value, 500);
    EXPECT_TRUE(brought.isNew);
    // A step without a row makes all that follows new.
    EXPECT_TRUE(PetSavvy::compareWithStep(0, shown.at(0)).isNew);
}

TEST_F(PetSavvyRules, AStepJustTakenListsOnlyWhatItBringsOrRaises) {
    // The argument here is the step just reached, not the one held before: 3 is compared with 2.
    // Star, which came with step 2, is missing from the list.
    const auto lines = PetSavvy::getRaisedMultipliers(3);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines.at(0).type, Intimacy);
    EXPECT_EQ(lines.at(0).rise, 200);
    EXPECT_EQ(lines.at(1).type, Skill);
    EXPECT_TRUE(lines.at(1).isNew);

    const auto second = PetSavvy::getRaisedMultipliers(2);
    ASSERT_EQ(second.size(), 2U);
    EXPECT_EQ(second.at(0).rise, 200);
    EXPECT_TRUE(second.at(1).isNew);
}

TEST_F(PetSavvyRules, TheSlotLevelsBelowTheNextStepsNeedAndStopsAtTheTop) {
    struct Case {
        SavvyRecord savvy;
        SavvyAction action;
    };
    // The need is met at its exact level: at step 1, level 23 still levels while 24 steps up. Step
    // 6 at level 120 has nothing above it.
    for (const Case& c : {Case{record(23, 1), SavvyAction::LevelUp}, Case{record(24, 1), SavvyAction::StepUp},
                          Case{record(48, 2), SavvyAction::StepUp}, Case{record(120, 6), SavvyAction::Top}}) {
        SCOPED_TRACE(c.savvy.lv);
        EXPECT_EQ(PetSavvy::getSavvyAction(c.savvy), c.action);
    }
}

// The HUD's line that a slot's savvy can be raised goes as soon as the slot's pet or the material has gone.
TEST_F(PetSavvyRules, TheHudsSavvyLineFollowsTheSlotsPetAndTheMaterial) {
    constexpr int LEVEL_TEA = 2380001;
    constexpr int TAKEN_OUT = 2;
    const auto hasLine = [] {
        return std::ranges::any_of(ModuleNotificationController::getModel().getNotifiList(),
                                   [](const ModuleNotifiEntry& entry) { return entry.funId == FuncId::PetAptitude; });
    };
    openAllFunctions();
    // The pet is fitted in slot 2, the slot whose savvy record follows; the line needs both to
    // match.
    receive(SC_PET_LIST{{pet("out", FIGHTING, 3), pet("fitted", FITTED, 4, 1, 2)}});
    receive(SC_BAG_UPDATE{BagModel::BAG, {{7, LEVEL_TEA, 3, 7}}});
    receive(SC_PET_SAVVY{{{.pos = 2, .lv = 23, .step = 1}}});
    ASSERT_TRUE(hasLine());

    // The update's second list takes stacks out, its first puts them in.
    receive(SC_BAG_UPDATE{BagModel::BAG, {}, {{7, LEVEL_TEA, 3}}});
    EXPECT_FALSE(hasLine());
    receive(SC_BAG_UPDATE{BagModel::BAG, {{7, LEVEL_TEA, 3, 7}}});
    EXPECT_TRUE(hasLine());
    receive(SC_PET_COMBI_POS_CHANGE{"fitted", 2, TAKEN_OUT});
    EXPECT_FALSE(hasLine());
}

}  // namespace
