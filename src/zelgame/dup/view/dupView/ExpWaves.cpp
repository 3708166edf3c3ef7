/*
 * Works out the exp dungeon row's choices from plain levels, indices and the day's counters,
 * keeping no state.
 */
#include "zelgame/dup/view/dupView/ExpWaves.h"

#include <algorithm>

#include "zelgame/dup/model/vo/DupExpVo.h"

namespace ExpWaves {

int defaultPosition(const std::vector<int>& minLevels, int playerLevel) {
    int chosen = 1;
    int chosenLevel = -1;
    for (int position = 1; const int level : minLevels) {
        // The strict comparison keeps the earlier of equal levels: {30, 50, 50, 70} at player
        // level 60 gives position 2.
        if (level <= playerLevel && level > chosenLevel) {
            chosen = position;
            chosenLevel = level;
        }
        ++position;
    }
    return chosen;
}

int centredPage(int firstVisible, int lastVisible) {
    return firstVisible == 0 && lastVisible == 1 ? 0 : firstVisible + 1;
}

bool hasRunsOrTime(const DupExpVo& exp) {
    return exp._remain_times < exp._total_times || exp._remain_time > 0;
}

// `_remain_times` counts the used challenges: 2 of 5 leaves 3.
int challengesLeft(const DupExpVo& exp) {
    return std::max(0, exp._total_times - exp._remain_times);
}

}  // namespace ExpWaves
