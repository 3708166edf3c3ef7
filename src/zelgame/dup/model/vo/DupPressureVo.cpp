/*
 * Keeps the tower's progress from the panel, merges sweep awards for display and decides whether
 * the tower should call the player. The call needs the function open and its tab untouched, and
 * then either a possible sweep or a next floor within the player's fight power. The sweep result
 * is kept twice, once with award kinds and once as plain rewards in the same order.
 */
#include "zelgame/dup/model/vo/DupPressureVo.h"

#include <algorithm>

#include "core/base/EventBus.h"
#include "core/managers/ConfigManager.h"
#include "schema/dup_stress2_config.h"
#include "schema/item_data.h"
#include "zelgame/dup/DupEvents.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/global/MainPlayData.h"

void DupPressureVo::parseViewData(const SC_DUP_STRESS2_PANEL& panel) {
    _panelInfo = panel.dup_stress2_info;
    _nextDupId = panel.next_dupid;
    _passDupId = panel.pass_dupid;
}

std::optional<DupTowerFloor> DupPressureVo::getDupInfo(int dupId) const {
    const auto found = std::ranges::find(_panelInfo, dupId, &DupTowerFloor::dup_id);
    if (found == _panelInfo.end()) return std::nullopt;
    return *found;
}

void DupPressureVo::parseSweepAwardData(const std::vector<DupSweepRecord>& records) {
    std::vector<DupAwardEntry> awards;
    _sweepMaxDupId = 0;
    for (const DupSweepRecord& record : records) {
        _sweepMaxDupId = std::max(_sweepMaxDupId, record.dup_id);
        // Taken by value, because the colour may be filled in from the item table below.
        for (RewardRecord reward : record.award_list) {
            if (reward.color == 0) {
                if (const auto item = ConfigManager::getItemData(reward.tid)) reward.color = item->defaultcolor;
            }
            // Only the item id decides a merge, and the first kind seen stays: 2 of an item under
            // kind 1 and then 3 under kind 2 become 5 under kind 1.
            const auto same =
                std::ranges::find(awards, reward.tid, [](const DupAwardEntry& a) { return a.reward.tid; });
            if (same != awards.end()) {
                same->reward.num += reward.num;
            } else {
                awards.push_back({std::move(reward), record.type});
            }
        }
    }
    std::ranges::stable_sort(awards, [](const DupAwardEntry& a, const DupAwardEntry& b) {
        if (a.awardType != b.awardType) return a.awardType < b.awardType;
        return a.reward.color > b.reward.color;
    });
    _sweepAwards = std::move(awards);
    _sweepAwardList.clear();
    for (const DupAwardEntry& award : _sweepAwards) _sweepAwardList.push_back(award.reward);
}

bool DupPressureVo::isCanSweep() const {
    if (_passDupId == 0 || _nextDupId == 0) return false;
    // With floor 10 passed, a next floor of 11 leaves nothing to sweep, while a next floor of 5
    // does.
    return _nextDupId != _passDupId + 1;
}

bool DupPressureVo::isRecommendChallange() const {
    if (_nextDupId == 0) return false;
    const auto floor = ConfigManager::getPressureConfig(_nextDupId);
    return floor && floor->fight <= MainPlayData::get().fight;
}

bool DupPressureVo::isDupCanChallenge() const {
    if (!FuncOpenController::get().isFuncOpen(FuncOpenDefine::FuncId::Dup_Pressure) || getHasTouchTab()) return false;
    return isCanSweep() || isRecommendChallange();
}

void DupPressureVo::backLogin() {
    clearHasTouchTab();
    fireGlobalEvent(Event::RefreshPressureRedDoc{});
}
