/*
 * Cross-checks the dungeon tables after loading and collects the faults found.
 * `checkDungeonTables` indexes `dup_config` by id, tests each dungeon's missions against the scene
 * table, then holds every stage table against that index. Stage tables with pages also have their
 * row count, numbering and `next_id` chains checked. The indexes point into the loaded rows, which
 * must stay unchanged throughout.
 */
#include "codegen/content/DungeonRules.h"

#include <algorithm>
#include <array>
#include <set>

namespace codegen {
namespace {

// Kinds of dungeon, as `dup_config` names them.
constexpr int STRESS = 1;
constexpr int VIP = 3;
constexpr int TOWER = 6;
constexpr int LIMIT = 8;
constexpr int MULTI = 20;
// Map kinds of the scene table that are dungeons.
constexpr std::array DUNGEON_MAPS{2, 3, 7};

/// A stage table and what its rows must be.
struct StageTable {
    std::string_view name;
    int dupType = 0;
    // Also the number that the row count must divide by.
    std::size_t pageSize = 0;  // 0: no pages, no stage numbers, no chain
};
constexpr StageTable STAGE_TABLES[] = {
    {"dup_stress_config", STRESS, 0}, {"dup_multi_config", MULTI, 0},       {"dup_stress2_config", TOWER, 5},
    {"dup_limit_config", LIMIT, 4},   {"new01_dup_limit_config", LIMIT, 4},
};

// The first row wins when an id repeats, and rows without the key fall under 0. The map's
// ascending order matters to `checkStages`, which numbers stages by it.
std::map<int, const Json*> byId(const PlacedRows& rows, const char* key = "id") {
    std::map<int, const Json*> found;
    for (const auto& [row, place] : rows) found.emplace(intOf(row, key), &row);
    return found;
}

// Null covers a field that is missing, no list or empty, so the caller has one case to test.
const Json* firstMission(const Json& dungeon) {
    const auto missions = dungeon.find("mission_list");
    if (missions == dungeon.end() || !missions->is_array() || missions->empty()) return nullptr;
    return &missions->front();
}

void checkDungeons(const PlacedRows& dungeons, const std::map<int, const Json*>& scenes, Faults& faults) {
    for (const auto& [row, place] : dungeons) {
        const int type = intOf(row, "type");
        const Json* first = firstMission(row);
        // Other kinds, `MULTI` among them, may open without a monster.
        const bool needsMonster = type == STRESS || type == VIP || type == TOWER || type == LIMIT;
        // The null test must come first, as the later parts dereference `first`.
        if (needsMonster && (!first || !first->contains("mon_list") || (*first)["mon_list"].empty())) {
            faults.add(place, "dungeon {} of kind {} has no monster in its first mission", intOf(row, "id"), type);
        }
        if (!row.contains("mission_list")) continue;
        for (const Json& mission : row["mission_list"]) {
            const int map = intOf(mission, "map_id");
            const auto scene = scenes.find(map);
            if (scene == scenes.end()) continue;  // a missing scene is the reference check's
            // A scene without a type reads as 0, which is not in the list, and is reported.
            if (std::ranges::find(DUNGEON_MAPS, intOf(*scene->second, "type")) == DUNGEON_MAPS.end()) {
                faults.add(place, "mission map {} is no dungeon map", map);
            }
        }
    }
}

// Follows the chain from every row, so a bad link is reported for each stage that leads to it.
// With 1 to 2 to 3 to 0 all pass; with 1 to 2 and back to 1, both rows are faults.
void checkChain(const StageTable& table, const PlacedRows& rows, Faults& faults) {
    const auto stages = byId(rows);
    for (const auto& [row, place] : rows) {
        std::set<int> seen{intOf(row, "id")};
        for (int next = intOf(row, "next_id"); next != 0;) {
            const auto found = stages.find(next);
            // Stops at an unknown id or one already met. Each turn that goes on adds a new id to
            // `seen`, so the walk ends even on a loop.
            if (found == stages.end() || !seen.insert(next).second) {
                faults.add(place, "the next_id chain of {} does not end in 0", table.name);
                break;
            }
            next = intOf(*found->second, "next_id");
        }
    }
}

void checkStages(const StageTable& table, const PlacedRows& rows, const std::map<int, const Json*>& dungeons,
                 Faults& faults) {
    for (const auto& [row, place] : rows) {
        const auto dungeon = dungeons.find(intOf(row, "id"));
        // A stage whose id has no dungeon passes here; only a dungeon of the wrong kind is a
        // fault.
        if (dungeon != dungeons.end() && intOf(*dungeon->second, "type") != table.dupType) {
            faults.add(place, "{} names dungeon {}, which is not of kind {}", table.name, intOf(row, "id"),
                       table.dupType);
        }
    }
    // Tables without pages need nothing beyond the kind check.
    if (table.pageSize == 0 || rows.empty()) return;
    // With pages of 4, 12 stages pass and 10 are a fault.
    if (rows.size() % table.pageSize != 0) {
        faults.add(rows.back().second, "{} has {} stages, no multiple of {}", table.name, rows.size(), table.pageSize);
    }
    const auto stages = byId(rows);
    int place = 0;
    // Places count from 1 in order of id, not of the rows: ids 101, 105 and 110 need the indexes
    // 1, 2 and 3. Rows that repeat an id take up a single place.
    for (const auto& [id, row] : stages) {
        ++place;
        if (intOf(*row, "index") != place) {
            // The index keeps no place, so the row is found again by its address. The search
            // always succeeds, because `stages` points into these same `rows`.
            const auto at = std::ranges::find_if(rows, [row](const auto& placed) { return &placed.first == row; });
            faults.add(at->second, "stage {} has index {} at place {}", id, intOf(*row, "index"), place);
        }
    }
    checkChain(table, rows, faults);
}

}  // namespace

// An undeclared table and an empty one look alike here; a caller that must tell them apart asks
// the map. The static empty list keeps the returned reference valid.
const PlacedRows& rowsOf(const std::map<std::string, PlacedRows, std::less<>>& tables, std::string_view name) {
    static const PlacedRows none;
    const auto found = tables.find(name);
    return found == tables.end() ? none : found->second;
}

int intOf(const Json& row, const char* field) {
    return row.contains(field) && row[field].is_number_integer() ? row[field].get<int>() : 0;
}

bool isDungeonTable(std::string_view table) {
    if (table == "dup_config" || table == "scene") return true;
    return std::ranges::any_of(STAGE_TABLES, [table](const StageTable& stage) { return stage.name == table; });
}

void checkDungeonTables(const std::map<std::string, PlacedRows, std::less<>>& tables, Faults& faults) {
    const PlacedRows& dungeonRows = rowsOf(tables, "dup_config");
    // Kept for the whole call because every stage table is compared with it.
    const auto dungeons = byId(dungeonRows);
    checkDungeons(dungeonRows, byId(rowsOf(tables, "scene")), faults);
    // A stage table that is not declared comes as no rows and raises no fault.
    for (const StageTable& table : STAGE_TABLES) checkStages(table, rowsOf(tables, table.name), dungeons, faults);
}

}  // namespace codegen
