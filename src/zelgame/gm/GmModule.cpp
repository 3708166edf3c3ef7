#include "core/mvc/ModuleRow.h"
#include "zelgame/gm/GmController.h"
#include "zelgame/gm/model/GmModel.h"
#include "zelgame/gm/view/GmView.h"

void defineGmModule(ModuleRow& row) {
    row.controller<GmController>();
    row.view<GmView>({.style = UIDefine::MODAL});
}
