// What the refine window shows of pet equipment: the order in which items are fed, a kind's name, and what each
// refine level adds by the refine table.
#pragma once

#include <cstdint>
#include <string>

#include "zelgame/props/model/vo/PropsVo.h"

namespace RefinePieces {

/// Every book one unit a cell, by quality highest first; then the pieces by refine level, level and quality, lowest
/// first.
ItemList feedingOrder(const ItemList& books, const ItemList& pieces);
std::string kindName(int kind);

struct Look {
    std::string attributeName;
    std::int64_t valuePerLevel = 0;
    std::int64_t fightPerLevel = 0;

    std::int64_t valueAt(int refineLevel) const { return valuePerLevel * refineLevel; }
};
/// Nothing per level for a kind without a row, which is logged.
Look lookOf(int kind);

}  // namespace RefinePieces
