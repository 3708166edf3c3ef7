/*
 * Registers the god pet controller and its views, with the window options each view opens under.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/godPet/GodPetController.h"
#include "zelgame/godPet/model/GodPetModel.h"
#include "zelgame/godPet/view/GodPetBreakView.h"
#include "zelgame/godPet/view/GodPetDevView.h"
#include "zelgame/godPet/view/GodPetMainView.h"
#include "zelgame/godPet/view/GodPetMasterView.h"

void defineGodPetModule(ModuleRow& row) {
    row.controller<GodPetController>();
    // Both full-screen windows hide the HUD; this one also turns off the master currency display.
    row.view<GodPetMainView>(
        {.style = UIDefine::FULLSCREEN, .disableFullScreenMasterCurrencyUI = true, .hideHud = true});
    row.view<GodPetMasterView>({.style = UIDefine::FULLSCREEN, .hideHud = true});
    row.view<GodPetDevView>();
    row.view<GodPetBreakView>({.style = UIDefine::MODAL});
}
