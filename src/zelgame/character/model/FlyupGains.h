// What raised fly-up points give: each level of a point the point's attributes, a full point its set more, every
// entry rounded with the fly-up bonus on it. The fly-up page shows it, and the development server adds it to the
// player's.
#pragma once

#include <cstdint>
#include <map>

struct FlyupPointRow;

namespace FlyupGains {

/// By attribute type.
using Totals = std::map<int, std::int64_t>;

/// The bonus that a fly-up level puts on every point's attributes: 0.2 for 20 %; 0 for a level without a row.
double bonusOf(int flyupLevel);
/// Adds what the point gives at that level, with the bonus on each entry.
void addPoint(Totals& totals, const FlyupPointRow& row, int level, double bonus);

}  // namespace FlyupGains
