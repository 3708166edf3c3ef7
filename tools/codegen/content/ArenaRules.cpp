/*
 * Checks the arena award tables once their rows are loaded and gathers every problem in `Faults`
 * instead of stopping at the first. One static list describes each table; `isArenaTable` answers
 * from it, and `checkArenaTables` walks it after collecting the ids in `item_data`. Each table
 * present then goes through `checkTable` for its row count, its bands and the items its rewards
 * name.
 */
#include "codegen/content/ArenaRules.h"

#include <algorithm>
#include <set>
#include <vector>

namespace codegen {
namespace {

constexpr std::string_view ITEM_TABLE = "item_data";

/// An award table, the rows its readers walk, and where its reward lists sit.
struct AwardTable {
    std::string_view name;
    // An exact count, so a surplus row is as much a fault as a lacking one.
    std::size_t rows = 0;
    bool banded = false;  // rows carry `minrank` and `maxrank`
    // Paths in the form that `rewardsAt` takes.
    std::vector<std::string_view> awards;
};

const std::vector<AwardTable>& awardTables() {
    static const std::vector<AwardTable> tables{
        {"dfjj_alive_award_cfg", 1, false, {"award_alive"}},
        {"dfjj_rank_award_cfg", 4, true, {"award"}},
        {"dfjj_knockout_award_cfg", 4, true, {"award"}},
        {"dfjj_box_reward_cfg", 1, false, {"reward_show"}},
        {"ldzz_ceng_award", 9, false, {"award_level"}},
        {"ldzz_jifen_award", 8, false, {"award_level/index"}},
        {"ldzz_rank_award", 7, true, {"award"}},
    };
    return tables;
}

// A missing field and one of another type both read as 0, so the checks below see 0 and need no
// case of their own.
int integerField(const Json& row, const char* field) {
    return row.contains(field) && row[field].is_number_integer() ? row[field].get<int>() : 0;
}

// The shared empty array outlives the call, which lets an absent field be returned by reference
// and looped over.
const Json& listField(const Json& row, std::string_view field) {
    static const Json none = Json::array();
    const auto found = row.find(std::string(field));
    return found != row.end() && found->is_array() ? *found : none;
}

/// The reward records at `path`, a field or "list/field" for the lists inside a list.
std::vector<const Json*> rewardsAt(const Json& row, std::string_view path) {
    // The pointers lead into `row` and hold only while it lives unchanged.
    std::vector<const Json*> rewards;
    const std::size_t slash = path.find('/');
    if (slash == path.npos) {
        for (const Json& reward : listField(row, path)) rewards.push_back(&reward);
        return rewards;
    }
    // For "award_level/index", each element of `award_level` gives the records of its own `index`
    // list. The recursion takes off one part of the path at a time.
    for (const Json& inner : listField(row, path.substr(0, slash))) {
        for (const Json* reward : rewardsAt(inner, path.substr(slash + 1))) rewards.push_back(reward);
    }
    return rewards;
}

void checkLevelBands(const Json& row, const std::string& place, Faults& faults) {
    // Starting from 0 makes the first level at least 1. Equal levels are faults too: 10, 10, 30
    // reports the second band.
    int previous = 0;
    for (const Json& band : listField(row, "award_level")) {
        const int level = integerField(band, "level");
        if (level <= previous) faults.add(place, "level band {} does not rise above {}", level, previous);
        previous = level;
    }
}

void checkTable(const AwardTable& table, const PlacedRows& rows, const std::set<int>* items, Faults& faults) {
    if (rows.size() != table.rows) {
        // An empty table has no row to point at, so its name stands for the place.
        faults.add(rows.empty() ? table.name : rows.back().second, "{} holds {} rows, not {}", table.name, rows.size(),
                   table.rows);
    }
    for (const auto& [row, place] : rows) {
        // Equal ranks pass, as in a band for rank 1 alone.
        if (table.banded && integerField(row, "minrank") > integerField(row, "maxrank")) {
            faults.add(place, "band {} to {} starts after its end", integerField(row, "minrank"),
                       integerField(row, "maxrank"));
        }
        if (table.name == "ldzz_jifen_award") checkLevelBands(row, place, faults);
        // Null means that `item_data` is not declared. Without this exit, every award would be
        // reported.
        if (!items) continue;
        for (std::string_view path : table.awards) {
            for (const Json* reward : rewardsAt(row, path)) {
                const int tid = integerField(*reward, "tid");
                // A reward without a `tid` looks up 0 and is reported unless 0 is among the ids.
                if (!items->contains(tid)) faults.add(place, "the award names item {}, which item_data lacks", tid);
            }
        }
    }
}

}  // namespace

bool isArenaTable(std::string_view table) {
    return table == ITEM_TABLE ||
           std::ranges::any_of(awardTables(), [table](const AwardTable& award) { return award.name == table; });
}

void checkArenaTables(const std::map<std::string, PlacedRows, std::less<>>& tables, Faults& faults) {
    std::set<int> items;
    const auto itemRows = tables.find(ITEM_TABLE);
    if (itemRows != tables.end()) {
        for (const auto& [row, place] : itemRows->second) items.insert(integerField(row, "id"));
    }
    for (const AwardTable& table : awardTables()) {
        const auto rows = tables.find(table.name);
        // A declared table without rows does go on and fails its row count.
        if (rows == tables.end()) continue;  // not declared
        // An `item_data` that is declared but empty still passes a set, so every award is then a
        // fault.
        checkTable(table, rows->second, itemRows == tables.end() ? nullptr : &items, faults);
    }
}

}  // namespace codegen
