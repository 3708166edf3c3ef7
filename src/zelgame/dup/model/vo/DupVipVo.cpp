/*
 * Looks up VIP dungeons by id or by place, and calls the player while the function is open and
 * some dungeon can be entered or swept.
 */
#include "zelgame/dup/model/vo/DupVipVo.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

Ptr<const DupVipState> DupVipVo::getDupInfo(int dupId) const {
    const auto found = std::ranges::find(_panelInfo, dupId, &DupVipState::dup_id);
    // The pointer leads into _panelInfo, so it must not be kept past the next parseViewData, which
    // replaces that list.
    return found == _panelInfo.end() ? nullptr : &*found;
}

void DupVipVo::parseSweepAwardData(const std::vector<DupSweepRecord>& records) {
    _sweepAwardList = flatSweepAwards(records);
}

int DupVipVo::getDupId(int position) const {
    return position >= 1 && position <= std::ssize(_dupIdList) ? nth(_dupIdList, position) : 0;
}

bool DupVipVo::isDupCanChallenge() const {
    if (!FuncOpenController::get().isFuncOpen(FuncId::Dup_Vip)) return false;
    return std::ranges::any_of(_panelInfo, [](const DupVipState& dungeon) {
        return dungeon.state == STATE_ENTERABLE || dungeon.state == STATE_SWEEPABLE;
    });
}
