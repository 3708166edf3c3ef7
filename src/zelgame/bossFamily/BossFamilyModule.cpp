#include "core/mvc/ModuleRow.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/BossFamilyModel.h"
#include "zelgame/bossFamily/view/BossFamilyMainView.h"

void defineBossFamilyModule(ModuleRow& row) {
    row.controller<BossFamilyController>();
    row.view<BossFamilyMainView>({.style = UIDefine::MODAL});
}
