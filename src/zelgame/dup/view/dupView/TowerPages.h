// How the tower's floors fall on the pages of its list: five to a page, the top page first, each page's fifth floor
// in its chest cell. Pages count from 0 at the top, floors from 1 at the bottom.
#pragma once

namespace TowerPages {

constexpr int FLOORS_A_PAGE = 5;
constexpr int BOSS_CELLS = 4;

int pageCount(int floors);
/// The floor of a page's boss cell, 1 to 4 from the bottom.
int bossFloor(int pages, int page, int cell);
int chestFloor(int pages, int page);
/// The page the list opens on for a floor: the floor's own, which the jump brings to the start of the view, within
/// the list.
int jumpPage(int pages, int floorIndex);

}  // namespace TowerPages
