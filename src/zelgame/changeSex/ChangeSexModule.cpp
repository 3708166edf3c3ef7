/*
 * Registers the controller for changing sex and its window, which opens in the modal style.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/changeSex/ChangeSexController.h"
#include "zelgame/changeSex/model/ChangeSexModel.h"
#include "zelgame/changeSex/view/ChangeSexView.h"

void defineChangeSexModule(ModuleRow& row) {
    row.controller<ChangeSexController>();
    row.view<ChangeSexView>({.style = UIDefine::MODAL});
}
