#include "devserver/topics/merge/MergeFiles.h"

#include <nlohmann/json.hpp>

#include "devserver/server/DataFiles.h"

namespace dev::MergeFiles {
namespace {

constexpr const char* FILE_NAME = "merge_activities.json";

}  // namespace

nlohmann::json read() {
    return readDataFile(FILE_NAME);
}

RewardRecord rewardOf(const nlohmann::json& reward) {
    return {.tid = reward.at("tid").get<int>(),
            .num = reward.value("num", std::int64_t{1}),
            .bind = reward.value("bind", 1)};
}

std::vector<RewardRecord> rewardsOf(const nlohmann::json& list) {
    std::vector<RewardRecord> rewards;
    for (const auto& each : list) rewards.push_back(rewardOf(each));
    return rewards;
}

}  // namespace dev::MergeFiles
