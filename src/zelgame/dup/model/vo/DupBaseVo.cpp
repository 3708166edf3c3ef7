/*
 * Keeps a kind's dungeon ids free of duplicates and turns the server's award groups into the flat
 * lists that windows read. Result awards pass through sortedAwards, which overriding kinds can
 * call too, while sweep awards are only joined.
 */
#include "zelgame/dup/model/vo/DupBaseVo.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "platform/base/Log.h"
#include "schema/item_data.h"

void DupBaseVo::insertDupId(int dupId) {
    if (std::ranges::find(_dupIdList, dupId) != _dupIdList.end()) return;
    // The binary search relies on the list being ascending already: 5 added to {3, 8} gives {3, 5,
    // 8}.
    _dupIdList.insert(std::ranges::upper_bound(_dupIdList, dupId), dupId);
}

void DupInsertionOrderVo::insertDupId(int dupId) {
    if (std::ranges::find(_dupIdList, dupId) == _dupIdList.end()) _dupIdList.push_back(dupId);
}

void DupBaseVo::parseResultAwardData(const std::vector<DupAwardGroup>& groups) {
    _resultAwardList = sortedAwards(groups);
}

std::vector<DupAwardEntry> DupBaseVo::sortedAwards(const std::vector<DupAwardGroup>& groups) {
    std::vector<DupAwardEntry> awards;
    for (const DupAwardGroup& group : groups) {
        // Each reward is copied, because its colour may be filled in and the packet's groups are
        // const.
        for (RewardRecord reward : group.list) {
            if (reward.color == 0) {
                const auto item = ConfigManager::getItemData(reward.tid);
                if (item) {
                    reward.color = item->defaultcolor;
                } else {
                    // The award is still listed, with colour 0.
                    log_warn("award item {} has no row", reward.tid);
                }
            }
            awards.push_back({std::move(reward), group.type});
        }
    }
    // Awards equal in type and colour keep the server's order, as the sort is stable.
    std::ranges::stable_sort(awards, [](const DupAwardEntry& a, const DupAwardEntry& b) {
        if (a.awardType != b.awardType) return a.awardType < b.awardType;
        return a.reward.color > b.reward.color;
    });
    return awards;
}

std::vector<RewardRecord> DupBaseVo::flatSweepAwards(const std::vector<DupSweepRecord>& records) {
    std::vector<RewardRecord> awards;
    for (const DupSweepRecord& record : records) {
        awards.insert(awards.end(), record.award_list.begin(), record.award_list.end());
    }
    return awards;
}
