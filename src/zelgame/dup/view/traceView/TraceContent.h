// What the trace panels read of the tables: a monster's name and an award row's items.
#pragma once

#include <string>
#include <vector>

#include "protocol/ProtocolType.h"

namespace TraceContent {

/// Empty, and logged, for a template without its row.
std::string monsterName(int tid);
/// None for an award without its row.
std::vector<RewardRecord> awardsOf(int awardId);

}  // namespace TraceContent
