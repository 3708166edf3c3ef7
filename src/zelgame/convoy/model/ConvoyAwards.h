// The escort's awards, as every escort window and notice shows them: the award row of a player level, the column of
// an escort level and stage or outcome, and the counts raised by a bonus rate.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Ptr.h"
#include "protocol/ProtocolType.h"

struct ConvoyAwardRow;

namespace ConvoyAwards {

/// The columns of an escort level in an award row.
enum class Kind { First, Second, SecondFail, SecondRob };

/// The row of that level, or of the highest level below it that has one; empty below the first row.
Ptr<const ConvoyAwardRow> rowOf(int playerLevel);
/// 0 for an escort level outside 1 to 4.
int awardIdOf(const ConvoyAwardRow& row, int escortLevel, Kind kind);
/// The award of that column at a player level; 0 when there is none.
int awardIdAt(int playerLevel, int escortLevel, Kind kind);
/// The reward records of an award; empty for an id without a row.
std::vector<RewardRecord> recordsOf(int awardId);
/// The first `count` records, as many as the award has.
std::vector<RewardRecord> firstRecordsOf(int awardId, std::size_t count);

/// A count raised by a rate in ten-thousandths, fractions kept.
double scaled(std::int64_t num, int rate);
/// What an item cell shows of a raised count: its whole part.
std::int64_t cellCount(std::int64_t num, int rate);
/// Each record as its raised count followed by the item's name, joined by "，".
std::string awardText(int awardId, int rate);

}  // namespace ConvoyAwards
