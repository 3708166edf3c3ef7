// The file of the activities after a merge: their goods, gifts, pay rows, targets, awards and offered pets.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "protocol/ProtocolType.h"

namespace dev::MergeFiles {

/// Throws when the file is missing or broken.
nlohmann::json read();
RewardRecord rewardOf(const nlohmann::json& reward);
std::vector<RewardRecord> rewardsOf(const nlohmann::json& list);

}  // namespace dev::MergeFiles
