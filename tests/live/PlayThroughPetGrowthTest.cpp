// The companions' growth from the pet window's tabs: the savvy of a fit position levelled to its step and stepped up,
// and the fighting companion awakened in its worn equipment, then reborn.
#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "platform/base/Numbers.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/topics/PetSavvy.h"

namespace {

/// The fit position that the first fitted companion takes.
constexpr int FIRST_FIT = 1;
/// The savvy step that a position reaches first.
constexpr int SECOND_STEP = 2;

Pet companionAt(int position) {
    return PetModel::get().getPetInfoByIndex(position);
}

Ptr<const PetAptitudeVo> savvyOf(int fit) {
    return PetModel::get().getPetAptitudeVo(fit);
}

}  // namespace

TEST_F(PlayThrough, AFitPositionsSavvyIsLevelledToItsStepAndSteppedUp) {
    // Companions come from cards and draws, and the materials from the field.
    for (const char* pet : {"pet 101", "pet 102"}) gm(pet);
    gm("level 58");
    gm("growthmaterial");
    awaitThat("two pets", [] { return PetModel::get().getPetCount() == 2; });
    advance(8s);  // the functions of the new level fly to their buttons
    backToHud();

    tapHud("btnGirl");
    waitFor("PetNatureView");
    fitPet(2);
    tapPetTab(PetConst::ViewTab::PetAptitude);
    waitFor("PetAptitudeView");
    awaitThat("the position's savvy", [] { return static_cast<bool>(savvyOf(FIRST_FIT)); });
    click(fmt::format("petCell_{}", FIRST_FIT));
    const int stepLevel = *PetSavvy::getStepNeedLvl(SECOND_STEP);
    for (int level = savvyOf(FIRST_FIT)->lv + 1; level <= stepLevel; ++level) {
        click("btnLvUp");
        awaitThat(fmt::format("savvy level {}", level), [level] { return savvyOf(FIRST_FIT)->lv == level; });
    }
    click("btnStepUp");
    waitFor("PetAptitudeUpStepView");
    click("btnStepUp");
    waitFor("PetAptitudeUpStepSuccessView");
    EXPECT_EQ(savvyOf(FIRST_FIT)->step, SECOND_STEP);
    backToHud();
}

TEST_F(PlayThrough, TheFightingCompanionAwakensInItsWornEquipmentAndIsRebornByTheAutoButton) {
    gm("pet 104");
    gm("level 80");
    gm("growthmaterial");
    awaitThat("the fighting pet",
              [] { return companionAt(1) && companionAt(1)->getState() == PetConst::PetState::Fight; });
    advance(8s);
    backToHud();
    tapHud("btnGirl");
    waitFor("PetNatureView");

    // The awakening equipment is worn from its tips, and the awakening uses it up.
    tapPetTab(PetConst::ViewTab::Awaken);
    waitFor("PetAwakenView");
    for (const int slot : {1, 2}) {
        click(fmt::format("equip{}", slot));
        waitFor("TipAwakenEquipView");
        click("btnWear");
        awaitThat(fmt::format("{} worn", slot), [slot] { return countOf(companionAt(1)->awakenEquipList) == slot; });
    }
    click("btnAwaken");
    awaitThat("the awakening", [] { return companionAt(1)->awakenLv == 1; });
    EXPECT_TRUE(companionAt(1)->awakenEquipList.empty());

    // The auto button reincarnates until the first count, and a pet dan is taken after.
    tapPetTab(PetConst::ViewTab::Reincarnation);
    waitFor("PetBreakView");
    click("btnAutoAction");
    waitFor("PetReincarnationSuccessView");
    EXPECT_EQ(companionAt(1)->getReincarnationCount(), 1);
    click("btnConfirm");
    awaitThat("the success's end", [] { return !game().ui().isOpened("PetReincarnationSuccessView"); });
    click("btnUse");
    awaitThat("the pet dan", [] { return PetModel::get().getPetDanUseNum(companionAt(1)->getId()) == 1; });
    backToHud();
}
