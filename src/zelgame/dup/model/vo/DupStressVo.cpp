/*
 * Builds the boss stage list once from its config table, then takes stars and challenge counts
 * from each panel. The stage calls the player only while the function is open, its tab is
 * untouched and challenges are left.
 */
#include "zelgame/dup/model/vo/DupStressVo.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "schema/dup_stress_config.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"

DupStressVo::DupStressVo() {
    std::vector<const DupStressConfigRow*> rows;
    for (const DupStressConfigRow& row : ConfigManager::getStressDupCfg()) rows.push_back(&row);
    // Rows with equal sort values keep the table's order.
    std::ranges::stable_sort(rows, {}, &DupStressConfigRow::sort);
    for (const DupStressConfigRow* row : rows) _dupIdList.push_back(row->id);
}

void DupStressVo::parseViewData(const SC_DUP_STRESS_PANEL& panel) {
    _isPass = false;
    _dupInfo = panel.dup_stress_info;
    _passId = panel.pass_dupid;
    setRemainTimes(panel.remain_times);
    _totalTimes = panel.total_times;
}

int DupStressVo::getDupStar(int dupId) const {
    const auto found = std::ranges::find(_dupInfo, dupId, &DupStressStage::dup_id);
    return found == _dupInfo.end() ? 0 : found->star;
}

void DupStressVo::setRemainTimes(int count) {
    // A negative count is stored as 0, for the panel's value as well, since parseViewData comes
    // through here.
    _remainTimes = std::max(count, 0);
}

bool DupStressVo::isDupCanChallenge() const {
    if (!FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::Dup_Stress)) return false;
    return !getHasTouchTab() && _remainTimes > 0;
}

void DupStressVo::backLogin() {
    clearHasTouchTab();
    fireGlobalEvent(Event::StressDupRedDot{});
}
