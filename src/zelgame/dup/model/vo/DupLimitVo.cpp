/*
 * Keeps the limit dungeon's progress, sweep counts and awards from the server, and looks stages up
 * in the table that the last panel named. The red dot combines this state with the player's power
 * and the activity's clearing phase.
 */
#include "zelgame/dup/model/vo/DupLimitVo.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "schema/dup_limit_config.h"
#include "schema/item_data.h"
#include "zelgame/dup/model/DupLimitTables.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/loopactivity/model/constData/LoopActivityDefine.h"

void DupLimitVo::parseViewData(const SC_DUP_LIMIT_PANEL& panel) {
    _nextDupId = panel.next_dupid;
    _passDupId = panel.pass_dupid;
    _rank = panel.rank;
    _sweepTimes = panel.sweep_times;
    _totalSweepTimes = panel.total_sweep_times;
    _cycle = panel.cycle;
    _sweepGold = panel.sweep_need_gold;
    _dupCfgName = panel.dup_cfg_name;
    // Each panel sets the buff count back to 0; the packet's fields do not supply it here.
    _buffCount = 0;
}

void DupLimitVo::parseSweepAwards(const std::vector<RewardRecord>& awards) {
    _sweepAwardList = awards;
    for (RewardRecord& award : _sweepAwardList) {
        // A colour sent by the server wins; only 0 takes the item's default, and an item without a
        // row stays at 0.
        if (award.color != 0) continue;
        if (const auto item = ConfigManager::getItemData(award.tid)) award.color = item->defaultcolor;
    }
    std::ranges::stable_sort(_sweepAwardList, std::greater<>(), &RewardRecord::color);
}

int DupLimitVo::getDupId(int position) const {
    if (position < 1 || position > static_cast<int>(_dupIdList.size())) return 0;
    // Position 1 is index 0; anything outside the list gave 0 above.
    return _dupIdList[static_cast<std::size_t>(position - 1)];
}

Ptr<const DupLimitConfigRow> DupLimitVo::getStageRow(int dupId) const {
    return ConfigManager::getDupLimitCfg(_dupCfgName, dupId);
}

bool DupLimitVo::isDupCanChallenge() const {
    if (!FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::DupLimitBoss)) return false;
    if (LoopActivityController::get().checkIsClearing(LoopActivityDefine::TypeLimitDup)) return false;
    if (getHasTouchTab() || _nextDupId == 0) return false;
    if (const auto power = DupLimitTables::fightOf(getStageRow(_nextDupId), _cycle)) {
        // Being strong enough for the next stage suffices; a missing power value falls through to
        // the sweep test.
        if (*power <= MainPlayData::get().fight) return true;
    }
    // Otherwise only a free sweep counts: 1 sweep of 2 at 0 gold shows the dot, at 50 gold it does
    // not.
    return _totalSweepTimes > 0 && _sweepTimes > 0 && _sweepGold == 0;
}
