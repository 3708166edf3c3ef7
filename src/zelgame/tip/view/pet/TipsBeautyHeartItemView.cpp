/*
 * Fills in the bonus and the unlock level when the view is created, and the description from the
 * item table at each opening; the item id passed in is ignored, as the text comes from
 * PET_DAN_NEED_ITEM_ID.
 */
#include "zelgame/tip/view/pet/TipsBeautyHeartItemView.h"

#include <fmt/format.h>

#include "schema/item_data.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/FuncOpenModel.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/pet/model/constData/PetConst.h"

void TipsBeautyHeartItemView::onCreate() {
    _ui.labPercent->setText(std::to_string(PetConst::PET_ALL_ATT_PERCENT) + "%");
    const int level = FuncOpenController::getModel().getFuncOpenLevel(FuncId::Pet_Reincarnation);
    _ui.labUnlock->setText(fmt::format("美人转生功能在角色{}级开启", level));
}

void TipsBeautyHeartItemView::active(int /*tid*/) {
    _ui.labDescription->setText(confById(table::item_data, PetConst::PET_DAN_NEED_ITEM_ID)->itemdes);
}
