#include "core/mvc/ModuleRow.h"
#include "protocol/ChangeAppearanceProtocol.h"
#include "zelgame/changeAppearance/ChangeAppearanceController.h"
#include "zelgame/changeAppearance/model/ChangeAppearanceModel.h"

void defineChangeAppearanceModule(ModuleRow& row) {
    row.controller<ChangeAppearanceController>().protocol<ChangeAppearanceProtocol>();
}
