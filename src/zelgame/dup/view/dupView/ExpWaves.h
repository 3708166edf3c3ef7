// The rules of the exp dungeon page's sideways row of dungeon cards: which card is chosen at first, which one
// stands in the middle of the view, and when a challenge may be asked for.
#pragma once

#include <vector>

class DupExpVo;

namespace ExpWaves {

/// The position, from 1, of the dungeon with the highest minimum level the player has reached; of equal levels the
/// earlier one. 1 when none is reached.
int defaultPosition(const std::vector<int>& minLevels, int playerLevel);

/// The index, from 0, of the card in the middle of the view, from the first and last cards in view. At the start of
/// the row only two cards show, and the first is the middle one.
int centredPage(int firstVisible, int lastVisible);

/// Challenges are left, or time is.
bool hasRunsOrTime(const DupExpVo& exp);

/// Challenges left today: the day's challenges less those used.
int challengesLeft(const DupExpVo& exp);

}  // namespace ExpWaves
