/*
 * Registers the controller of the holy shields with its two windows: one covers the whole screen
 * and hides the HUD, the other opens as a modal.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/holyShield/HolyShieldController.h"
#include "zelgame/holyShield/model/HolyShieldModel.h"
#include "zelgame/holyShield/view/HolyShieldView.h"
#include "zelgame/holyShield/view/HolyShildeUpgradeView.h"

void defineHolyShieldModule(ModuleRow& row) {
    row.controller<HolyShieldController>();
    row.view<HolyShieldView>(
        {.style = UIDefine::FULLSCREEN, .disableFullScreenMasterCurrencyUI = true, .hideHud = true});
    row.view<HolyShildeUpgradeView>({.style = UIDefine::MODAL});
}
