/*
 * Reads gem rows, hole openings and attribute weights from the configuration tables. A lookup that
 * finds nothing ends as an empty pointer, 0 or false, not as an error, and a gem's type and level
 * both rest on the same row lookup.
 */
#include "zelgame/equipGem/model/topics/GemTables.h"

#include <algorithm>

#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "schema/fight_formula.h"
#include "schema/gemstone.h"

namespace GemTables {

Ptr<const GemstoneRow> gemRow(int tid) {
    return tid == 0 ? nullptr : conf(table::gemstone).findFirst(&GemstoneRow::id, tid);
}

int gemType(int tid) {
    const auto row = gemRow(tid);
    return row ? row->type : 0;
}

int gemLevel(int tid) {
    const auto row = gemRow(tid);
    return row ? row->level : 0;
}

std::vector<int> gemsOfType(int type) {
    // The table's order is kept without sorting, so level 1 comes first only while the table lists
    // a type's rows by rising level.
    std::vector<int> gems;
    for (const GemstoneRow& row : conf(table::gemstone)) {
        if (row.type == type) gems.push_back(row.id);
    }
    return gems;
}

bool holeOpensAt(int equipLevel, int hole) {
    if (equipLevel >= ALL_HOLES_LEVEL) return true;
    const auto row = conf(table::equip_gem).findFirst(&EquipGemRow::id, equipLevel);
    return row && std::ranges::find(row->type, hole) != row->type.end();
}

double coefOf(int attribute) {
    const auto row = conf(table::fight_formula).find(attribute);
    return row ? row->coef : 0;
}

std::int64_t fightOf(const std::vector<AttrEntry>& attributes) {
    std::int64_t fight = 0;
    for (const AttrEntry& attr : attributes) {
        // Rounding happens per entry, before the sum: two entries worth 1.5 each add 2, not 3.
        fight += floorToInt<std::int64_t>(static_cast<double>(attr.value) * coefOf(attr.type));
    }
    return fight;
}

}  // namespace GemTables
