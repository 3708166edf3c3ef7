/*
 * Checks the popups opened from the awakening page against pet lists and awakening answers fed in
 * as server messages. The stages in these tests lie ten awaken levels apart, and there are five.
 * The achievement view takes its reached stage from MainPlayData, while the success popup and the
 * attribute tip work from the pet itself, so each test sets its source before opening the view.
 */
#include "protocol/PetProtocol.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/WithPets.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/view/awaken/PetAwakenAchivementView.h"
#include "zelgame/pet/view/awaken/PetAwakenPopups.h"

namespace {

class PetAwakenPopups : public WithPets {
protected:
    // Takes the record by value and hands back the changed copy, so it can wrap pet() inside a
    // list. Level and attributes are set independently: the attributes are not worked out from the
    // level.
    static PetRecord awakened(PetRecord record, int level, std::vector<AttrEntry> attrs = {}) {
        record.awaken_lv = level;
        record.awaken_attr = std::move(attrs);
        return record;
    }
    /// The companion window's awakening page, whose buttons open these popups.
    void openAwakenPage() {
        openAllFunctions();
        PetController::get().openSubView(PetConst::ViewTab::Awaken, 1);
        step();
    }
};

// Both bars measure against the first stage at level 10, and a level past it is not cut down: 25
// reads "25/10".
TEST_F(PetAwakenPopups, WithoutAStageReachedTheCurrentColumnIsEmptyAndEveryNextLineIsNew) {
    receive(SC_PET_LIST{{awakened(pet("a", FIGHTING), 25), awakened(pet("b", FITTED, 2, 1, 1), 4), pet("c")}});
    openAwakenPage();
    game().ui().open<PetAwakenAchivementView>();
    step();
    inspect<PetAwakenAchivementView>("none-reached");
    EXPECT_TRUE(isVisible("current/labNone"));
    EXPECT_FALSE(isVisible("current/line1"));
    EXPECT_TRUE(isVisible("next/line1/imgNew"));
    // The free pet is not counted.
    EXPECT_EQ(textOf("lvPets/0/labBar"), "25/10");
    EXPECT_EQ(textOf("lvPets/1/labBar"), "4/10");
    EXPECT_FALSE(isVisible("lvPets/2"));
}

// With stage 1 reached, the bar counts from that stage's level: 25 - 10 = 15, out of the 10 levels
// to the next, hence "15/10". The line now has a current value to compare with, so it is marked as
// a rise and not as new.
TEST_F(PetAwakenPopups, APetBeyondTheNextStageShowsAFullBarAndTheLastStageHasNoNextColumn) {
    receive(SC_PET_LIST{{awakened(pet("a", FIGHTING), 25)}});
    MainPlayData::get().targetAwakenLv = 1;
    game().ui().open<PetAwakenAchivementView>();
    step();
    EXPECT_EQ(textOf("lvPets/0/labBar"), "15/10");
    EXPECT_FALSE(isVisible("current/labNone"));
    EXPECT_TRUE(isVisible("next/line1/imgUp"));
    close<PetAwakenAchivementView>();

    // The view was closed first, so that the new stage is read by a fresh opening.
    MainPlayData::get().targetAwakenLv = 5;
    game().ui().open<PetAwakenAchivementView>();
    step();
    EXPECT_EQ(textOf("next/labTitle"), "");
    EXPECT_FALSE(isVisible("next/line1"));
}

TEST_F(PetAwakenPopups, TheStagePopupShowsTheStageLeftAndTheStageReached) {
    PetRecord record = awakened(pet("a", FIGHTING), 10);
    record.attr_list.push_back({AttributeConsts::PET_FIGHT, 5600});
    receive(SC_PET_LIST{{record}});
    openAwakenPage();
    // The popup is opened with the pet's id alone, so the 300 it shows must come from this answer;
    // the 5600 comes from the pet's own attributes.
    receive(SC_PET_AWAKEN{.pet_id = "a", .awaken_lv = 10, .awaken_fight = 300});
    game().ui().open<PetAwakenSuccessView>(std::string("a"));
    step();
    inspect<PetAwakenSuccessView>("stage-1");
    // Level 10 is the first stage, so the picture goes from state 0 to state 1.
    EXPECT_EQ(widget<zel::StatePicture>("imgFrom").getState(), 0);
    EXPECT_EQ(widget<zel::StatePicture>("imgTo").getState(), 1);
    EXPECT_EQ(textOf("labFight"), "5600");
    EXPECT_EQ(textOf("labAwakenFight"), "300");
    EXPECT_TRUE(isVisible("imgUp"));
}

TEST_F(PetAwakenPopups, TheAttributeTipCountsPowerWithFractionsAndMarksTheStagesReached) {
    receive(SC_PET_LIST{{awakened(pet("a", FIGHTING), 12, {{201, 10}, {205, 3}})}});
    openAwakenPage();
    game().ui().open<PetAwakeAttrTipsView>(pets().getPetInfoByIndex(1));
    step();
    inspect<PetAwakeAttrTipsView>("stage-1");
    // An attribute the pet lacks, such as the holy one here, reads "0" and not blank.
    EXPECT_EQ(textOf("labAttack"), "10");
    EXPECT_EQ(textOf("labHoly"), "0");
    EXPECT_EQ(textOf("labPower"), "50.75");
    // Level 12 has passed the stage at 10 but not the one at 20: one of five, so the first line
    // takes the reached colour and the second the other.
    EXPECT_EQ(textOf("labBar"), "1/5");
    EXPECT_THAT(textOf("stages/line1"), testing::HasSubstr("#00de2b"));
    EXPECT_THAT(textOf("stages/line2"), testing::HasSubstr("#a8a8bc"));
    EXPECT_FALSE(isVisible("stages/line6"));
}

}  // namespace
