/*
 * Lets the advance dungeon call the player while it is open and has runs left.
 */
#include "zelgame/dup/model/vo/DupPushVo.h"

#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

bool DupPushVo::isDupCanChallenge() const {
    return FuncOpenController::get().isFuncOpen(FuncId::Dup_Advance) && _panelInfo && _panelInfo->remain_times > 0;
}
