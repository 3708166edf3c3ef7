/*
 * Sorts its own copy of the rewards by item quality.
 */
#include "zelgame/common/RewardOrder.h"

#include <algorithm>
#include <functional>

#include "core/managers/ConfigManager.h"
#include "schema/item_data.h"

std::vector<RewardRecord> rewardsBestFirst(std::vector<RewardRecord> rewards) {
    const auto quality = [](const RewardRecord& reward) {
        const auto item = ConfigManager::getItemData(reward.tid);
        return item ? item->defaultcolor : 0;
    };
    // Stable, so ties keep their order: qualities 3, 5, 3 become 5, then the first 3, then the
    // second.
    std::ranges::stable_sort(rewards, std::ranges::greater{}, quality);
    return rewards;
}
