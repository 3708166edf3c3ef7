/*
 * Registers the gem controller and its six views in the module's row. The main view and the two
 * tips at the end take the default entry, while the three information windows share one.
 */
#include "core/mvc/ModuleRow.h"
#include "zelgame/equipGem/EquipGemController.h"
#include "zelgame/equipGem/model/EquipGemModel.h"
#include "zelgame/equipGem/view/EquipGemAchieveTips.h"
#include "zelgame/equipGem/view/EquipGemAttrTotalTips.h"
#include "zelgame/equipGem/view/EquipGemLevupTips.h"
#include "zelgame/equipGem/view/EquipGemLvlEffectTips.h"
#include "zelgame/equipGem/view/EquipGemTips.h"
#include "zelgame/equipGem/view/EquipGemView.h"

void defineEquipGemModule(ModuleRow& row) {
    row.controller<EquipGemController>();
    row.view<EquipGemView>();
    // Shared by the next three windows, so a change of style or order here reaches them all.
    const ViewListEntry information{.style = UIDefine::MODAL, .order = UIDefine::UI_ORDER_TIP};
    row.view<EquipGemAttrTotalTips>(information);
    row.view<EquipGemLvlEffectTips>(information);
    row.view<EquipGemAchieveTips>(information);
    // Inside the tip HUD, which places and closes them.
    row.view<EquipGemLevupTips>();
    row.view<EquipGemTips>();
}
