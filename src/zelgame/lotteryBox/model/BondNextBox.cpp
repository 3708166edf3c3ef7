/*
 * Picks the next box from its arguments alone; a caller passes the returned place back as
 * lastPlace.
 */
#include "zelgame/lotteryBox/model/BondNextBox.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace BondNextBox {

Choice choose(const std::vector<int>& candidates, int boardPosition, int lastPlace, bool hasDrawsLeft) {
    Choice choice{.place = lastPlace};
    if (const auto found = std::ranges::find(candidates, boardPosition); found != candidates.end())
        choice.place = static_cast<int>(found - candidates.begin()) + 1;
    if (candidates.empty()) return choice;
    if (!hasDrawsLeft) {
        choice.outcome = Outcome::Moved;
        choice.position = candidates.front();
        return choice;
    }
    if (candidates.size() == 1) {
        choice.outcome = Outcome::NoOtherBox;
        return choice;
    }
    choice.outcome = Outcome::Moved;
    // With candidates 3, 5 and 9 and the board at 5, place 2 gives 2 % 3 + 1 = 3, so position 9.
    // From 9, place 3 wraps to 1, so position 3.
    choice.position = nth(candidates, choice.place % countOf(candidates) + 1);
    return choice;
}

}  // namespace BondNextBox
