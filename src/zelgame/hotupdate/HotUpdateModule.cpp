/*
 * Registers the hot update's controller and its view, which is not cached and gets no border fix.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/hotupdate/HotUpdateController.h"
#include "zelgame/hotupdate/view/HotUpdateView.h"

void defineHotUpdateModule(ModuleRow& row) {
    row.controller<HotUpdateController>();
    row.view<HotUpdateView>({.disableCache = true, .fixScreenBorder = UIDefine::SCREEN_BORDER_FIX_NONE});
}
