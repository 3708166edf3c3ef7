/*
 * Works out a result window's experience bar by walking back from the level reached through the
 * level table. A row's exp is the cost of reaching that level from the one below, so the current
 * level is measured against the next row.
 */
#include "zelgame/petDungeon/model/PetDungeonExpGain.h"

#include "core/managers/ConfigManager.h"
#include "schema/pet_tables.h"

namespace PetDungeonExpGain {
namespace {

constexpr double FULL = 100;

Ptr<const PetLevelRow> levelRow(int level) {
    return conf(table::pet_level_cfg).find(level);
}

/// A level that needs nothing, or that the table lacks, counts as full.
double percentOf(int level, std::int64_t exp) {
    const auto next = levelRow(level + 1);
    if (!next || next->exp == 0) return FULL;
    return FULL * static_cast<double>(exp) / static_cast<double>(next->exp);
}

}  // namespace

// With level 5, exp 30, gained 180 and rows 5 and 4 costing 100 and 80, 150 is left beyond the
// current level. That counts 1, row 5 takes 100 and makes it 2, and row 4 costs more than the
// remaining 50, so the walk ends at 2.
PetExpGain ofWin(int level, std::int64_t exp, std::int64_t gained) {
    if (!levelRow(level + 1)) return {};
    PetExpGain gain{.percent = percentOf(level, exp)};
    if (gained <= exp) return gain;
    std::int64_t left = gained - exp;
    gain.levels = 1;
    for (int at = level; left > 0; --at) {
        const auto row = levelRow(at);
        if (!row || row->exp > left) break;
        left -= row->exp;
        ++gain.levels;
    }
    return gain;
}

PetExpGain ofRunSummary(int level, std::int64_t exp, std::int64_t gained) {
    PetExpGain gain{.percent = percentOf(level, exp)};
    // The whole gain fits into the current level, so no level is counted.
    if (gained <= exp) return gain;
    std::int64_t left = gained - exp;
    for (int at = level; left > 0; --at) {
        const auto row = levelRow(at);
        // Past the table's lowest level the remainder counts as one more level and the walk ends.
        if (!row) {
            ++gain.levels;
            break;
        }
        if (row->exp >= left) break;
        left -= row->exp;
        ++gain.levels;
    }
    return gain;
}

}  // namespace PetDungeonExpGain
