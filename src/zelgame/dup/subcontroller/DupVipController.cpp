/*
 * Closes the VIP trace panel on leaving, takes the player back to the lobby and checks the opening
 * level.
 */
#include "zelgame/dup/subcontroller/DupVipController.h"

#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/subcontroller/DupLevelGate.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

void DupVipController::removeDupTraceView() {
    DupBaseController::removeDupTraceView();
    closeIfOpen(DupDefine::DupTraceView(DupDefine::VipType));
}

void DupVipController::requestViewDataWhenExitDup() {
    if (!MainPlayerStateUtil::getPlayerIsFly()) DupMainController::get().openEnter(DupDefine::VipType);
    // Sent whether or not the lobby was opened, so a flying player's page data is refreshed too.
    DupMainController::get().requestPanel(DupDefine::Panel::Vip);
}

bool DupVipController::isOpen() const {
    return DupLevelGate::reached(DupDefine::DupVipFunOpenID);
}
