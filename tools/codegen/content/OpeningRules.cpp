/*
 * Checks that the tables of the opening days leave no gap: a row for each day, a fixed block of
 * target ids per day, and award lists long enough for their stage. checkOpeningTables picks the
 * check by table name and passes over tables that the map lacks. A table that is there but has no
 * rows is still checked.
 */
#include "codegen/content/OpeningRules.h"

#include <algorithm>
#include <array>
#include <set>

namespace codegen {
namespace {

constexpr int LAST_DAY = 7;
constexpr int TARGETS_A_DAY = 5;
constexpr std::array<std::string_view, 3> DAY_TABLES{"sctg_data", "pay_feedback_cfg", "up_7day"};
constexpr std::string_view TARGETS = "sevendays_target_cfg";
constexpr std::string_view STAGES = "up_7day_stage";

// A missing day or target has no row to point at, so the fault is placed at the table's last row,
// or at the table's name if it has none. The view points into `rows` or `table`, which must
// outlive it.
std::string_view placeOf(const PlacedRows& rows, std::string_view table) {
    return rows.empty() ? table : std::string_view(rows.back().second);
}

void checkEveryDay(std::string_view table, const PlacedRows& rows, Faults& faults) {
    std::set<int> days;
    // Several rows may share a day, and days outside 1 to 7 are not reported.
    for (const auto& [row, place] : rows) days.insert(intOf(row, "day"));
    for (int day = 1; day <= LAST_DAY; ++day) {
        if (!days.contains(day)) faults.add(std::string(placeOf(rows, table)), "{} lacks open day {}", table, day);
    }
}

void checkTargets(const PlacedRows& rows, Faults& faults) {
    std::set<int> ids;
    for (const auto& [row, place] : rows) ids.insert(intOf(row, "id"));
    for (int day = 1; day <= LAST_DAY; ++day) {
        // Day 1 owns ids 1 to 5, day 2 owns 6 to 10 and day 7 owns 31 to 35.
        for (int id = TARGETS_A_DAY * day - TARGETS_A_DAY + 1; id <= TARGETS_A_DAY * day; ++id) {
            if (!ids.contains(id)) {
                faults.add(std::string(placeOf(rows, TARGETS)), "{} lacks target {} of open day {}", TARGETS, id, day);
            }
        }
    }
}

// Stage s reads its first and second award at positions 2s-1 and 2s of its own list.
void checkStages(const PlacedRows& rows, Faults& faults) {
    for (const auto& [row, place] : rows) {
        const int stage = intOf(row, "id");
        const auto found = row.find("index");
        const std::size_t length = found != row.end() && found->is_array() ? found->size() : 0;
        // Stage 3 needs at least 6 entries, for positions 5 and 6. Stage 0 would need none and
        // pass, hence the separate test for stages below 1. A missing index counts as length 0.
        if (stage < 1 || length < static_cast<std::size_t>(2 * stage)) {
            faults.add(place, "levy stage {} has {} awards, so positions {} and {} are missing", stage, length,
                       2 * stage - 1, 2 * stage);
        }
    }
}

}  // namespace

bool isOpeningTable(std::string_view table) {
    return table == TARGETS || table == STAGES || std::ranges::find(DAY_TABLES, table) != DAY_TABLES.end();
}

void checkOpeningTables(const std::map<std::string, PlacedRows, std::less<>>& tables, Faults& faults) {
    for (std::string_view table : DAY_TABLES) {
        if (tables.contains(table)) checkEveryDay(table, rowsOf(tables, table), faults);
    }
    if (tables.contains(TARGETS)) checkTargets(rowsOf(tables, TARGETS), faults);
    if (tables.contains(STAGES)) checkStages(rowsOf(tables, STAGES), faults);
}

}  // namespace codegen
