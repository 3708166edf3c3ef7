/*
 * Registers the smithy's controller and its views on the module row handed in. The main page is
 * fullscreen and hides the HUD, while the strengthening display and the make log are modal. The
 * four tab pages are registered with no options of their own.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/forging/ForgingController.h"
#include "zelgame/forging/model/ForgingModel.h"
#include "zelgame/forging/view/ComposeView.h"
#include "zelgame/forging/view/EquipIntensifyView.h"
#include "zelgame/forging/view/EquipStrengShowView.h"
#include "zelgame/forging/view/ForgingConvertView.h"
#include "zelgame/forging/view/ForgingMakeLogView.h"
#include "zelgame/forging/view/ForgingMakeView.h"
#include "zelgame/forging/view/ForgingView.h"

void defineForgingModule(ModuleRow& row) {
    row.controller<ForgingController>();
    row.view<ForgingView>({.style = UIDefine::FULLSCREEN, .hideHud = true});
    row.view<EquipIntensifyView>();
    row.view<ComposeView>();
    row.view<ForgingConvertView>();
    row.view<ForgingMakeView>();
    row.view<EquipStrengShowView>({.style = UIDefine::MODAL});
    row.view<ForgingMakeLogView>({.style = UIDefine::MODAL});
}
