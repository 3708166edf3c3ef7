// The tower's fame titles: the order the fame window lists them in, the floors still missing, and a title's power.
#pragma once

#include <cstdint>
#include <vector>

struct AttrEntry;

namespace FameTitles {

/// The titles not held yet, lowest first, then the held ones; ids run from 1 to `count`.
std::vector<int> listOrder(int heldId, int count);
/// The power of attributes: a later entry of one type replaces an earlier one; each value times its coefficient,
/// rounded half up.
std::int64_t powerOf(const std::vector<AttrEntry>& attributes);
/// Floors reached: the passed floor's number, else the current title's floor.
int floorsReached(int currentMission, int passedFloorIndex);

}  // namespace FameTitles
