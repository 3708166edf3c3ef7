/*
 * Closes the advance dungeon's trace panel on leaving, takes the player back to the lobby and
 * checks the opening level.
 */
#include "zelgame/dup/subcontroller/DupPushController.h"

#include "zelgame/dup/DupMainController.h"
#include "zelgame/dup/subcontroller/DupLevelGate.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

void DupPushController::removeDupTraceView() {
    DupBaseController::removeDupTraceView();
    closeIfOpen(DupDefine::DupTraceView(DupDefine::PushType));
}

void DupPushController::requestViewDataWhenExitDup() {
    if (!MainPlayerStateUtil::getPlayerIsFly()) DupMainController::get().openEnter(DupDefine::PushType);
    // Sent whether or not the lobby was opened, so a flying player's data is refreshed too.
    DupMainController::get().requestPanel(DupDefine::Panel::Push);
}

bool DupPushController::isOpen() const {
    return DupLevelGate::reached(DupDefine::DupPushFunOpenID);
}
