#include "core/mvc/ModuleRow.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/equipGem/view/EquipGemAchieveTips.h"

void defineEquipGemModule(ModuleRow& row) {
    row.controller<EquipGemController>();
    row.view<EquipGemAchieveTips>({.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP});
}
