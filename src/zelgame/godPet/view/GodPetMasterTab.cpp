/*
 * Draws one tab from a god pet's record and the held pet it names, if there is one. The state
 * container shows one of two layouts, and only the widgets of the layout in use are filled.
 */
#include "zelgame/godPet/view/GodPetMasterTab.h"

#include <fmt/format.h>

#include "core/ui/UIUtil.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StateContainer.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/StarBar.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/pet/PetController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/pet/topics/PetLooks.h"

namespace GodPetMasterTab {
namespace {

constexpr int GOD_LOOK = 0;
constexpr int NORMAL_LOOK = 1;

}  // namespace

void fill(const Tab& tab, const GodPetVo& god, bool isChosen) {
    tab.imgSelect->setVisible(isChosen);
    UIUtil::setRedDocVisible(tab, GodPetController::getModel().checkUpgradeRedDoc(god.getPetTid()), RED_DOT_OFFSET_X);
    const auto pet = PetController::getModel().getPetInfo(god.getPetId());
    const bool isNormal = god.getStep() == PetConst::GOD_PET_STATE::NorPet;
    tab.scTab->setState(isNormal ? NORMAL_LOOK : GOD_LOOK);
    if (isNormal) {
        const auto& normal = tab.scTab.wtNormal;
        // The same tab is filled again after a level change, so a missing pet must clear the old
        // head, name and stars.
        if (!pet) {
            PetLooks::hidePetHead(normal.head);
            normal.labName->setText("");
            return UIUtil::setStarImgByStep(normal.barStars, 0);
        }
        PetLooks::showQualityLook(*pet, {.name = normal.labName, .stars = normal.barStars, .head = normal.head});
        return;
    }
    const auto& shown = tab.scTab.wtGod;
    shown.imgStepTag->setState(god.getStep());
    // Backgrounds are numbered one lower than step tags: step 2 shows tag state 2 on background
    // state 1.
    shown.imgBg->setState(god.getStep() - 1);
    shown.imgName->setPictureName(fmt::format("img_godPetName{}.png", god.getPetTid()));
    if (!pet) {
        PetLooks::hidePetHead(shown.head);
        return UIUtil::setStarImgByStep(shown.barStars, 0);
    }
    // No name label is passed, because this layout shows the name as the picture set above.
    PetLooks::showQualityLook(*pet, {.stars = shown.barStars, .head = shown.head});
}

}  // namespace GodPetMasterTab
