#include "devserver/topics/merge/MergeFiles.h"

#include <nlohmann/json.hpp>

#include "platform/base/Files.h"
#include "platform/base/Guard.h"
#include "platform/base/Process.h"

namespace dev::MergeFiles {
namespace {

constexpr const char* FILE_NAME = "../devserver/data/merge_activities.json";

}  // namespace

nlohmann::json read() {
    const auto file = readFile(programFolder() + FILE_NAME);
    ensure(file.has_value(), "the merge activities' file is missing");
    return nlohmann::json::parse(*file);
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
