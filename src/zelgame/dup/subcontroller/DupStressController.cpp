/*
 * Closes the boss challenge's panel, opens its result window, returns the player to the boss lobby
 * and rates a run by its elapsed seconds.
 */
#include "zelgame/dup/subcontroller/DupStressController.h"

#include <map>

#include "core/managers/ConfigManager.h"
#include "schema/dup_stress_config.h"
#include "zelgame/bossFamily/BossFamilyController.h"
#include "zelgame/bossFamily/model/constData/BossFamilyConst.h"
#include "zelgame/dup/topics/DupStagePanels.h"
#include "zelgame/scene/utils/MainPlayerStateUtil.h"

void DupStressController::removeDupTraceView() {
    DupBaseController::removeDupTraceView();
    closeIfOpen(DupDefine::DupTraceView(DupDefine::StressType));
}

void DupStressController::showDupSuccessView(DupDefine::DupResultType /*resultType*/, const DupResultData& data) {
    openWindow("DupStressSuccessView", {data});
}

void DupStressController::requestViewDataWhenExitDup() {
    if (!MainPlayerStateUtil::getPlayerIsFly())
        BossFamilyController::get().openEnter(BossFamilyConst::ViewIndex::StressDup);
    DupStagePanels::get().requsetStressInfo();
}

DupStarTime DupStressController::getStarTime(int elapsed) const {
    std::map<int, int, std::greater<>> bands;  // stars, highest first, to the last second that keeps them
    for (const DupStressStarConfigRow& row : ConfigManager::getStressDupStarCfg()) bands.emplace(row.id, row.max);
    for (const auto& [star, max] : bands) {
        // Bands are tried from the most stars down, and a band's last second still counts. If 3
        // stars last to 60 and 2 to 120, then 60 gives 3 stars with 0 seconds left, and 61 gives 2
        // with 59.
        if (max >= elapsed) return {star, max - elapsed};
    }
    // Past every band the defaults apply: one star, no seconds.
    return {};
}
