/*
 * Reads rewards from JSON or the award table into one record type, and merges lists of them. A
 * list that `rewardsOf` or `awardItems` returns can go straight into `addRewards`.
 */
#include "devserver/server/Rewards.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "schema/award.h"

namespace dev {

RewardRecord rewardOf(const nlohmann::json& entry, Binding binding) {
    const int bind = static_cast<int>(binding);
    // `[21010001, 2]` read with `Binding::Bound` gives tid 21010001, num 2, bind 1. A pair has no
    // place for a binding of its own.
    if (entry.is_array()) return {.tid = entry.at(0).get<int>(), .num = entry.at(1).get<std::int64_t>(), .bind = bind};
    return {.tid = entry.at("tid").get<int>(),
            .num = entry.value("num", std::int64_t{1}),
            .bind = entry.value("bind", bind)};
}

std::vector<RewardRecord> rewardsOf(const nlohmann::json& list, Binding binding) {
    std::vector<RewardRecord> rewards;
    for (const auto& entry : list) rewards.push_back(rewardOf(entry, binding));
    return rewards;
}

std::vector<RewardRecord> awardItems(int awardId) {
    const auto row = ConfigManager::getAwardInfo(awardId);
    return row ? row->index : std::vector<RewardRecord>{};
}

void addRewards(std::vector<RewardRecord>& into, const std::vector<RewardRecord>& more) {
    for (const RewardRecord& reward : more) {
        // Only `num` may differ: 2 bound and 3 bound of one item become 5, but a free one stays an
        // entry apart.
        const auto same = std::ranges::find_if(into, [&reward](const RewardRecord& held) {
            return held.tid == reward.tid && held.bind == reward.bind && held.color == reward.color &&
                   held.equip_level == reward.equip_level && held.deadline == reward.deadline && held.sex == reward.sex;
        });
        if (same == into.end()) {
            into.push_back(reward);
        } else {
            same->num += reward.num;
        }
    }
}

}  // namespace dev
