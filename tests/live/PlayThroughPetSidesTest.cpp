// The companions' side features from the HUD's menu: the manual fetches a kind and raises its gift, a god pet is
// chosen and raised, a bond is activated, the fighting companion's spell array is raised, and a skill box is opened.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "live/support/PlayThrough.h"
#include "zelgame/fetters/FettersController.h"
#include "zelgame/fetters/model/FettersModel.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/godPet/model/vo/GodPetVo.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/view/manual/PetManualView.h"
#include "zelgame/petSkillBox/PetSkillBoxController.h"
#include "zelgame/petSkillBox/model/PetSkillBoxModel.h"

namespace {

/// The kind that the manual fetches first, and the god pet that the kit makes ready.
constexpr int MANUAL_KIND = 103;
constexpr int SIDES_CANDLE_DRAGON = 601;
/// The bond of four companions that the kit gathers.
constexpr int FOUR_COMPANIONS_BOND = 1002;

Pet inManual(int tid) {
    return PetModel::get().getPetPicByTid(tid);
}

/// The path of a widget on the manual's card of that kind.
std::string onManualCard(int tid, std::string_view name) {
    const auto position = game().ui().findView<PetManualView>()->positionOf(tid);
    return fmt::format("pgvPetList/{}/{}", position.value_or(0) - 1, name);
}

}  // namespace

TEST_F(PlayThrough, TheManualFetchesAKindAndRaisesItsGift) {
    gm("level 60");
    // The skill experience of the fights before.
    gm("skillexp 50000");
    playWhatComes();
    tapHud("btnManual");
    waitFor("PetManualView");
    advance(0.5s);
    click(onManualCard(MANUAL_KIND, "btnGetPet"));
    waitFor("PetObtainedSmallView");
    keepNewPet();
    awaitThat("the fetched kind",
              [] { return inManual(MANUAL_KIND) && !game().ui().isOpened("PetObtainedSmallView"); });
    advance(0.5s);
    click(onManualCard(MANUAL_KIND, "wtUpgradeBtn"));
    awaitThat("the raised gift", [] { return inManual(MANUAL_KIND)->getGiftLevel() == 2; });
    backToHud();
}

TEST_F(PlayThrough, AGodPetIsChosenFromTheMenuAndRaisedToItsFirstLevel) {
    gm("level 80");
    // The companions and materials of a god pet, as draws and the field give them.
    gm("godkit");
    awaitThat("the companions", [] { return PetModel::get().getPetCount() >= 2; });
    playWhatComes();
    tapHud("btnGodPet");
    waitFor("GodPetMainView");
    advance(0.5s);
    click("wtGodPetCard1/btnAdd");
    waitFor("PetListView");
    click("gdPets/0");
    click("wtGodPetCard1/btnAction");
    waitFor("GodPetDevView");
    advance(0.5s);
    click("btnUpgrade");
    click("btn_sure");
    awaitThat("the first level", [] {
        const auto god = GodPetController::getModel().getPetInfo(SIDES_CANDLE_DRAGON);
        return god && god->isBind() && god->getStepLv() == 1;
    });
    backToHud();
}

TEST_F(PlayThrough, ABondOfFourCompanionsIsActivatedFromTheMenu) {
    gm("level 80");
    // The four companions of the bond, as draws give them.
    gm("fetterkit");
    auto& bonds = FettersController::getModel();
    awaitThat("the bond's companions", [&bonds] { return bonds.getPetActiveNum(FOUR_COMPANIONS_BOND) == 4; });
    playWhatComes();
    tapHud("btnFetters");
    waitFor("FettersView");
    advance(0.5s);
    click("lvCards/card2/face");
    advance(0.3s);
    click("detailsItem2/scLower/btnActive");
    awaitThat("the bond's first effect", [&bonds] { return bonds.getActiveNum(FOUR_COMPANIONS_BOND) == 1; });
    backToHud();
}

TEST_F(PlayThrough, TheFightingCompanionsSpellArrayIsRaisedFromThePetWindowsTab) {
    gm("level 90");
    gm("pet 101");
    // The array's materials from the field.
    gm("spellkit");
    awaitThat("the fighting pet", [] { return static_cast<bool>(PetModel::get().getPetInfoByIndex(1)); });
    playWhatComes();
    tapHud("btnGirl");
    waitFor("PetNatureView");
    tapPetTab(PetConst::ViewTab::PetTactical);
    waitFor("PetTacticalUpLvlView");
    advance(0.5s);
    click("btnRaise");
    awaitThat("the raised array", [] { return PetModel::get().getPetInfoByIndex(1)->getSpellLevel() == 1; });
    backToHud();
}

TEST_F(PlayThrough, ASkillBoxIsOpenedFromTheTreasureFolder) {
    gm("level 80");
    // The stones of the shop's days before.
    gm("stones 3000");
    auto& boxes = PetSkillBoxController::getModel();
    awaitThat("the stones", [&boxes] { return boxes.getStoneCnt() >= 3000; });
    playWhatComes();
    tapActivity(FuncBtn::PetSkillBox);
    waitFor("PetSkillBoxView");
    advance(0.5s);
    const std::int64_t stones = boxes.getStoneCnt();
    click("btnOpen");
    awaitThat("the opened box", [&boxes, stones] { return boxes.getStoneCnt() < stones; });
    awaitThat("what it gave",
              [] { return game().ui().isOpened("PetSkillGainView") || game().ui().isOpened("PetSkillPartGainView"); });
    advance(0.5s);
    click("btnSure");
    backToHud();
}
