/*
 * Registers the act figures' controller with its protocol, the full-screen window that hides the
 * HUD, its page, and the result window with the shared step-up settings.
 */
#include "core/mvc/ModuleRow.h"
#include "protocol/ChangeAppearanceProtocol.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceLvUpView.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceMasterView.h"
#include "zelgame/changeAppearance/view/ChangeAppearanceView.h"
#include "zelgame/common/StepUpResult.h"

void defineChangeAppearanceModule(ModuleRow& row) {
    row.controller<ChangeAppearanceController>().protocol<ChangeAppearanceProtocol>();
    row.view<ChangeAppearanceMasterView>({.style = UIDefine::FULLSCREEN, .hideHud = true});
    // TabView() refers to this view by name in pageName, so a renaming must cover both.
    row.view<ChangeAppearanceView>();
    row.view<ChangeAppearanceLvUpView>(StepUpResult::Entry);
}
