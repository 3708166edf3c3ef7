// The field bosses of the extraterritorial field, one a difficulty: their table rows by position and the difficulty
// of each boss dungeon, which picks the awards that its windows preview.
#pragma once

#include <string>

#include "platform/base/Ptr.h"

struct RegionBossRow;

class ExtraterritorialBossVo {
public:
    /// The row at a position from 1, which is also its difficulty; empty past the table.
    Ptr<const RegionBossRow> getBossData(int position) const;
    /// 1 for a dungeon that is no field boss's.
    int getBossDifficulty(int dupId) const;
    /// Empty beyond the named difficulties.
    std::string getBossDifficultyDesc(int dupId) const;
};
