/*
 * Handles the exp dungeon's leave, success window and return to the lobby, and looks up a wave's
 * award record by place. Run data comes from the exp record in the model rather than from the
 * arguments passed in.
 */
#include "zelgame/dup/subcontroller/DupExpController.h"

#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "schema/dup_config.h"
#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupExpVo.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

void DupExpController::removeDupTraceView() {
    DupBaseController::removeDupTraceView();
    closeIfOpen(DupDefine::DupTraceView(DupDefine::ExpType));
}

void DupExpController::showDupSuccessView(DupDefine::DupResultType /*resultType*/, const DupResultData& /*data*/) {
    // The window reads the run from the exp record.
    openWindow("DupExpSuccessView", {});
}

void DupExpController::requestViewDataWhenExitDup() {
    if (!MainPlayerStateUtil::getPlayerIsFly()) DupMainController::get().openEnter(DupDefine::ExpType);
    // Asked for even when the lobby stays closed because the player is flying.
    DupMainController::get().requestPanel(DupDefine::Panel::Exp);
}

Ptr<const DupMissionRecord> DupExpController::getFirstPaiAward(int position) const {
    const auto exp = getModel().getDupVoAs<DupExpVo>(DupDefine::ExpType);
    const auto row = exp ? getModel().getDupCfg(exp->getDupId(1)) : nullptr;
    // With five waves, places 1 to 5 pass, while 0 and 6 give null. The result points into the
    // row's own list.
    if (!row || position < 1 || position > std::ssize(row->mission_list)) return nullptr;
    return &nth(row->mission_list, position);
}
