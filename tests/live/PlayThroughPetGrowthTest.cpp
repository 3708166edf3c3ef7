// The companions' growth from the pet window's tabs: the savvy of a fit position levelled to its step and stepped up,
// and the fighting companion awakened in its worn equipment, then reborn; and the love track, which an arena win
// moves on.
#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "platform/base/Numbers.h"
#include "zelgame/bag/model/BagModel.h"
#include "zelgame/love/LoveController.h"
#include "zelgame/love/model/LoveModel.h"
#include "zelgame/love/model/constData/LoveDefine.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/topics/PetSavvy.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace {

/// The fit position that the first fitted companion takes.
constexpr int FIRST_FIT = 1;
/// The savvy step that a position reaches first.
constexpr int SECOND_STEP = 2;
/// The arena's love task of one win, and a stone that its award holds.
constexpr int LOVE_OF_A_WIN = 102;
constexpr int LOVE_AWARD_STONE = 2030001;

Pet companionAt(int position) {
    return PetModel::get().getPetInfoByIndex(position);
}

int loveTaskState(int task) {
    const auto tasks = LoveController::getModel().getTaskInfoList(LoveDefine::GirlMatch);
    const auto found = std::ranges::find(tasks, task, &LoveTaskRow::id);
    return found == tasks.end() ? -1 : found->state;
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
    playWhatComes();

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
    playWhatComes();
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

TEST_F(PlayThrough, AWinInThePetArenaDoesALoveTaskWhoseAwardIsClaimedFromTheLoveWindow) {
    // Companions come at the player's level, and at level 80 they beat the arena's weakest.
    gm("level 80");
    for (const char* pet : {"pet 101", "pet 102", "pet 103"}) gm(pet);
    awaitThat("the love track", [] { return LoveController::get().isOpen(); });
    playWhatComes();
    goFromHall(PlayHallDefine::ActivityIdList::JiangHuBang);
    waitFor("PetPVPMainView");
    advance(1s);
    click("card3/btnFight");  // the weakest of the three
    awaitThat("the arena's win", [] { return game().ui().isOpened("PetPVPSuccessView"); });
    click("btnOk");
    EXPECT_EQ(loveTaskState(LOVE_OF_A_WIN), LoveDefine::CanGet);
    backToHud();

    tapHud("btnGirlHonor");
    waitFor("LoveGeneralTabView");
    tapTab("LoveContentTabView");
    const std::int64_t stones = BagModel::get().getCntByItemTId(LOVE_AWARD_STONE);
    click("pgTasks/0/btnGet");
    awaitThat("the claimed task", [] { return loveTaskState(LOVE_OF_A_WIN) == LoveDefine::AlreadyGot; });
    awaitThat("its stones", [stones] { return BagModel::get().getCntByItemTId(LOVE_AWARD_STONE) > stones; });
    putGainsAway();
    backToHud();
}
