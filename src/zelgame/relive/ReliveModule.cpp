/*
 * Registers the revive controller and its view, the latter in modal style.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/relive/ReliveController.h"
#include "zelgame/relive/view/ReliveView.h"

void defineReliveModule(ModuleRow& row) {
    row.controller<ReliveController>();
    row.view<ReliveView>({.style = UIDefine::MODAL});
}
