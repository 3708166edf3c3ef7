// The order in which the board's running light visits the slots not yet drawn: the upper row from left to right, then
// the lower row from right to left, round and round; and where the next light begins after the slot drawn last.
#pragma once

#include <vector>

namespace BondRing {

/// `undrawn` ascending; the ring of their slot indexes.
std::vector<int> ringOf(const std::vector<int>& undrawn);
/// The ring place (from 1) where the light begins after `lastIndex` (0: none drawn yet).
int startOf(const std::vector<int>& ring, int lastIndex);

}  // namespace BondRing
