// The order in which award lists show their rewards.
#pragma once

#include <vector>

#include "protocol/ProtocolType.h"

/// The rewards with the best first: by the default quality of their items, highest first, equal qualities (and items
/// that the tables do not know, at 0) in the order given.
std::vector<RewardRecord> rewardsBestFirst(std::vector<RewardRecord> rewards);
