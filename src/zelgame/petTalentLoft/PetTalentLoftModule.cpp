/*
 * Registers the loft's controller and its two views; the master view fills the screen and hides
 * the HUD, while the other keeps the default options.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/petTalentLoft/PetTalentLoftController.h"
#include "zelgame/petTalentLoft/model/PetTalentLoftModel.h"
#include "zelgame/petTalentLoft/view/PetTalentLoftMasterView.h"
#include "zelgame/petTalentLoft/view/PetTalentLoftView.h"

void definePetTalentLoftModule(ModuleRow& row) {
    row.controller<PetTalentLoftController>();
    row.view<PetTalentLoftMasterView>({.style = UIDefine::FULLSCREEN, .hideHud = true});
    row.view<PetTalentLoftView>();
}
