/*
 * Closes the multi-player dungeon's panel, opens its result and help windows, and brings the
 * player back to the rooms page after a run.
 */
#include "zelgame/dup/subcontroller/DupMultiController.h"

#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/dup/model/DupModel.h"
#include "zelgame/dup/model/vo/DupMultiVo.h"
#include "zelgame/dup/subcontroller/DupLevelGate.h"
#include "zelgame/dup/topics/DupRooms.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

void DupMultiController::removeDupTraceView() {
    DupBaseController::removeDupTraceView();
    closeIfOpen(DupDefine::DupTraceView(DupDefine::MultiType));
}

void DupMultiController::showDupSuccessView(DupDefine::DupResultType resultType, const DupResultData& data) {
    // Arguments go by position: data first here, whereas the limit and pressure windows take the
    // result type first.
    openWindow("DupMultiSuccessView", {data, resultType});
}

void DupMultiController::requestViewDataWhenExitDup() {
    DupModel& model = getModel();
    const auto vo = model.getDupVoAs<DupMultiVo>(DupDefine::MultiType);
    // Reads the entered dungeon's id, so this has to run while the model still holds it.
    if (vo) vo->setMultiDupMatchState(model.getEnterDupId(), false);
    DupRooms::get().requestMultiDupInfo();
    // Returning here also leaves the continue flag as it is; it is cleared only once the page has
    // been opened.
    if (MainPlayerStateUtil::getPlayerIsFly() || !model.checkMultiDupTime(false)) return;
    BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::DupMultiPlayer);
    if (vo && vo->getDupMultiContinue()) vo->setDupMultiContinue(false);
}

bool DupMultiController::isOpen() const {
    return DupLevelGate::reached(DupDefine::DupMultiFunOpenID);
}

void DupMultiController::openHelpView(DupDefine::DupHelpViewType page, int dupId) {
    _helpPage = page;
    showDupMultiHelpView(page, dupId);
}
