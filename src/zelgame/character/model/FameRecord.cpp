/*
 * Builds the comparison of two fame titles from their rows and the tower floors; an id without a
 * row gets a power of 0.
 */
#include "zelgame/character/model/FameRecord.h"

#include "schema/dup_stress2_config.h"
#include "schema/title.h"
#include "zelgame/dup/view/resultView/FameTitles.h"

namespace {

std::int64_t powerOfTitle(int titleId) {
    const auto row = ConfigManager::getFameTitleData(titleId);
    return row ? FameTitles::powerOf(row->attr) : 0;
}

std::int64_t powerToWin(int titleId) {
    const auto row = ConfigManager::getFameTitleData(titleId);
    if (!row) return 0;
    // The title's mission names the floor by its index, and the first floor that matches decides.
    for (const DupStress2ConfigRow& floor : ConfigManager::getPressureConfig()) {
        if (floor.index == row->mission) return floor.fight;
    }
    return 0;
}

}  // namespace

FameRecord FameRecord::ofHeld(int heldId) {
    // Titles are numbered in sequence: holding 4 offers 5 if that has a row, otherwise 0.
    const int next = isTitle(heldId + 1) ? heldId + 1 : 0;
    return ofRise(heldId, next);
}

FameRecord FameRecord::ofRise(int fromId, int toId) {
    return {.curId = fromId,
            .curFight = powerOfTitle(fromId),
            .nextId = toId,
            .nextFight = powerOfTitle(toId),
            .needFight = powerToWin(toId)};
}

bool FameRecord::isTitle(int titleId) {
    return titleId > 0 && ConfigManager::getFameTitleData(titleId);
}
