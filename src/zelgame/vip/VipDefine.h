// The VIP levels and their badges.
#pragma once

#include <string>

namespace VipDefine {

constexpr int VipMaxLv = 12;

/// The picture of a level's badge, level 0 included; empty for a number that is no level.
std::string VipIcons(int level);
/// The state of a badge widget whose pictures are those of the levels from 1 on.
int VipLvToState(int level);

}  // namespace VipDefine

namespace Event {

/// The VIP level has changed.
struct VipLvUp {};
/// What the VIP window has to collect may have changed.
struct RefreshVipRed {};

}  // namespace Event
