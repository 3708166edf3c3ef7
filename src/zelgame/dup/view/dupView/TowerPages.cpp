/*
 * Converts between floors and pages by counting pages from the bottom, then turning the count
 * round.
 */
#include "zelgame/dup/view/dupView/TowerPages.h"

#include <algorithm>

namespace {
int pagesUpTo(int floor) {
    return (floor + TowerPages::FLOORS_A_PAGE - 1) / TowerPages::FLOORS_A_PAGE;
}
}  // namespace

int TowerPages::pageCount(int floors) {
    return floors > 0 ? pagesUpTo(floors) : 0;
}

int TowerPages::bossFloor(int pages, int page, int cell) {
    // Of 3 pages, page 0 holds boss floors 11 to 14 and page 2 floors 1 to 4.
    return FLOORS_A_PAGE * (pages - page - 1) + cell;
}

int TowerPages::chestFloor(int pages, int page) {
    return FLOORS_A_PAGE * (pages - page);
}

int TowerPages::jumpPage(int pages, int floorIndex) {
    return std::clamp(pages - pagesUpTo(floorIndex), 0, std::max(pages - 1, 0));
}
