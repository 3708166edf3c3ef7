/*
 * Builds the running light's path over the undrawn slots and finds where on it to begin after the
 * last draw.
 */
#include "zelgame/lotteryBox/model/BondRing.h"

#include <algorithm>

#include "zelgame/lotteryBox/model/constData/LotteryBoxDefine.h"

namespace BondRing {

using LotteryBoxDefine::ROW_LENGTH;

// Undrawn slots 2, 5, 8 and 11 give the ring 2, 5, 11, 8.
std::vector<int> ringOf(const std::vector<int>& undrawn) {
    std::vector<int> ring;
    for (const int slot : undrawn)
        if (slot <= ROW_LENGTH) ring.push_back(slot);
    for (auto slot = undrawn.rbegin(); slot != undrawn.rend(); ++slot)
        if (*slot > ROW_LENGTH) ring.push_back(*slot);
    return ring;
}

// On the ring 2, 5, 11, 8, a last slot of 4 starts at place 2 (slot 5), 6 goes on to the lower row
// at place 3 (slot 11), and 7 wraps to place 1.
int startOf(const std::vector<int>& ring, int lastIndex) {
    const auto upperCount = static_cast<int>(std::ranges::count_if(ring, [](int slot) { return slot <= ROW_LENGTH; }));
    // The first place of the lower row, or 1 when there is none.
    const int lowerStart = upperCount < static_cast<int>(ring.size()) ? upperCount + 1 : 1;
    if (lastIndex <= 0) return 1;
    for (int place = 1; place <= static_cast<int>(ring.size()); ++place) {
        const int slot = ring[static_cast<std::size_t>(place - 1)];
        if (lastIndex <= ROW_LENGTH && slot > lastIndex && slot <= ROW_LENGTH) return place;
        if (lastIndex > ROW_LENGTH && slot < lastIndex && slot > ROW_LENGTH) return place;
    }
    return lastIndex <= ROW_LENGTH ? lowerStart : 1;
}

}  // namespace BondRing
