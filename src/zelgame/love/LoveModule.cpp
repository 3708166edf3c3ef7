/*
 * Registers the love controller, the window and its two page views in a module row; the window is
 * modal and hides the HUD.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/love/LoveController.h"
#include "zelgame/love/model/LoveModel.h"
#include "zelgame/love/view/LoveContentTabView.h"
#include "zelgame/love/view/LoveGeneralTabView.h"
#include "zelgame/love/view/LoveView.h"

void defineLoveModule(ModuleRow& row) {
    row.controller<LoveController>();
    row.view<LoveView>({.style = UIDefine::MODAL, .hideHud = true});
    row.view<LoveGeneralTabView>();
    row.view<LoveContentTabView>();
}
