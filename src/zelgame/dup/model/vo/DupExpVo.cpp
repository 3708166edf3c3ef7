/*
 * Holds the exp dungeon's daily figures and last run summary as the packets deliver them, and
 * decides from them, the player's level and the dungeon table whether the lobby shows a red dot.
 */
#include "zelgame/dup/model/vo/DupExpVo.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "schema/dup_config.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"

void DupExpVo::insertDupId(int dupId) {
    if (dupId != DupDefine::ExpDupBeginID) DupBaseVo::insertDupId(dupId);
}

void DupExpVo::parseViewData(const SC_DUP_EXP_PANEL& panel) {
    _remain_time = panel.remain_time;
    _remain_times = panel.remain_times;
    _total_times = panel.total_times;
    _today_exp = panel.today_exp;
    _history_exp = panel.history_exp;
}

// Overloads the award-group version and leaves the award list untouched.
void DupExpVo::parseResultAwardData(const SC_DUP_EXP_REPORT& report) {
    _dupId = report.dup_id;
    _passTime = report.pass_time;
    _totalExp = report.total_exp;
    _buffExp = report.buff_exp;
}

int DupExpVo::getDupId(int position) const {
    // Positions count from 1: with ids {11, 12}, position 2 gives 12, while 0 and 3 give 0.
    return position >= 1 && position <= std::ssize(_dupIdList) ? nth(_dupIdList, position) : 0;
}

int DupExpVo::getHelpAwardId() const {
    return _helpInfo.award_id != 0 ? _helpInfo.award_id : DupDefine::DupExpHelerAwardId;
}

bool DupExpVo::isDupCanChallenge() const {
    if (!FuncOpenController::get().isFuncOpen(FuncId::Dup_Exp) || getHasTouchTab()) return false;
    // Both conditions must hold to rule the dungeon out. Before the first panel all three values
    // are 0, so no dot shows.
    if (_remain_times >= _total_times && _remain_time <= 0) return false;
    const int level = MainPlayData::get().level;
    return std::ranges::any_of(_dupIdList, [level](int dupId) {
        const auto row = ConfigManager::getDupCfg(dupId);
        // A row with an empty min_lv never counts as open.
        return row && !row->min_lv.empty() && row->min_lv.front() <= level;
    });
}
