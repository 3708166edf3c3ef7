/*
 * Registers the exchange's controller and its two views; the master view is the fullscreen frame,
 * hides the HUD, and holds PetExchangeView as its tabs' page.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/petExchange/PetExchangeController.h"
#include "zelgame/petExchange/model/PetExchangeModel.h"
#include "zelgame/petExchange/view/PetExchangeMasterView.h"
#include "zelgame/petExchange/view/PetExchangeView.h"

void definePetExchangeModule(ModuleRow& row) {
    row.controller<PetExchangeController>();
    row.view<PetExchangeMasterView>({.style = UIDefine::FULLSCREEN, .hideHud = true});
    row.view<PetExchangeView>();
}
