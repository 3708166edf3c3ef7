// The fight power that a list of attributes is worth: each value weighted by its fight formula coefficient. The
// client's windows and the development server work their sums with it alike.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/ProtocolType.h"

namespace AttrFight {

/// Unrounded; an attribute without a coefficient counts 0.
double weightedSum(const std::vector<AttrEntry>& attrs);
/// To the nearest whole number.
std::int64_t rounded(const std::vector<AttrEntry>& attrs);
/// Up to the next whole number.
std::int64_t roundedUp(const std::vector<AttrEntry>& attrs);

}  // namespace AttrFight
