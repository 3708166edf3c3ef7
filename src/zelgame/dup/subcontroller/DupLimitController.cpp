/*
 * Closes the limit dungeon's trace panel, opens its result window and looks up a stage's awards.
 */
#include "zelgame/dup/subcontroller/DupLimitController.h"

#include "schema/dup_limit_config.h"
#include "zelgame/dup/model/DupLimitTables.h"
#include "zelgame/dup/topics/DupStagePanels.h"

void DupLimitController::removeDupTraceView() {
    DupBaseController::removeDupTraceView();
    closeIfOpen(DupDefine::DupTraceView(DupDefine::LimitType));
}

void DupLimitController::showDupSuccessView(DupDefine::DupResultType resultType, const DupResultData& data) {
    openWindow("DupLimitSuccessView", {resultType, data});
}

std::vector<DupLimitAward> DupLimitController::getLimitCfgAward(int dupId, int cycle, int kind) const {
    // The table's name is fetched on each call, not kept, so the same stage can give other awards
    // once that name changes.
    const auto row = ConfigManager::getDupLimitCfg(DupStagePanels::get().getLimitDupCfgName(), dupId);
    return DupLimitTables::awardsOf(row, cycle, kind);
}
