/*
 * Checks the territory war's tables across their rows, after all rows are read.
 * checkTerritoryTables hands each table's rows to its own check, and three of these first go
 * through numbered, which sorts by id and tests that the ids are 1, 2, 3 and so on. Faults are
 * only added, so a failed check does not stop the next one.
 */
#include "codegen/content/TerritoryRules.h"

#include <algorithm>
#include <array>
#include <vector>

namespace codegen {
namespace {

constexpr std::string_view TERRITORIES = "territory_config";
constexpr std::string_view GIFTS = "territory_war_gift_config";
constexpr std::string_view SCORE_STAGES = "territory_war_score_award_config";
constexpr std::string_view TANKS = "territory_war_tank_config";
constexpr std::array CHECKED{TERRITORIES, GIFTS, SCORE_STAGES, TANKS};

/// One award row is shown for each territory, so the table holds exactly as many.
constexpr std::size_t TERRITORY_COUNT = 11;
constexpr std::size_t GIFT_COUNT = 4;
// The value of a territory's type that marks it as ownerless.
constexpr int OWNERLESS = 2;
// A tank's id is its type times this number plus its level.
constexpr int TANK_LEVELS = 1000;

/// The rows sorted by id, after a fault for each id that is not its place in 1, 2, ...
std::vector<const std::pair<Json, std::string>*> numbered(std::string_view name, const PlacedRows& rows,
                                                          Faults& faults) {
    // Points into the caller's rows, so the result must not outlive them.
    std::vector<const std::pair<Json, std::string>*> sorted;
    for (const auto& placed : rows) sorted.push_back(&placed);
    std::ranges::sort(sorted, {}, [](const auto* placed) { return intOf(placed->first, "id"); });
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const int id = intOf(sorted[i]->first, "id");
        if (id != static_cast<int>(i) + 1) {
            faults.add(sorted[i]->second, "{} row {} stands at place {}: the ids run from 1 without gaps", name, id,
                       i + 1);
            // One gap shifts all ids behind it, so only the first is reported: 1, 2, 4, 5 give a
            // single fault, for 4 at place 3. A duplicate shows up the same way.
            break;
        }
    }
    return sorted;
}

void checkTerritories(const PlacedRows& rows, Faults& faults) {
    // A table without rows passes; the count is demanded only once there are some.
    if (rows.empty()) return;
    const auto sorted = numbered(TERRITORIES, rows, faults);
    if (rows.size() != TERRITORY_COUNT) {
        faults.add(rows.back().second, "{} has {} territories, not the {} that have occupation awards", TERRITORIES,
                   rows.size(), TERRITORY_COUNT);
    }
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const bool last = i + 1 == sorted.size();
        // Compares two truths, so it catches both an ownerless territory before the end and a last
        // one that has an owner.
        if ((intOf(sorted[i]->first, "type") == OWNERLESS) != last) {
            faults.add(sorted[i]->second, "the ownerless territory must be the last, and only it");
        }
    }
}

void checkGifts(const PlacedRows& rows, Faults& faults) {
    if (rows.empty()) return;
    numbered(GIFTS, rows, faults);
    if (rows.size() != GIFT_COUNT) {
        faults.add(rows.back().second, "{} has {} gifts, not {}", GIFTS, rows.size(), GIFT_COUNT);
    }
}

void checkScoreStages(const PlacedRows& rows, Faults& faults) {
    const auto sorted = numbered(SCORE_STAGES, rows, faults);
    // Starts at the second stage, as each is compared with the one before; equal scores are a
    // fault too.
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        if (intOf(sorted[i]->first, "score") <= intOf(sorted[i - 1]->first, "score")) {
            faults.add(sorted[i]->second, "score stage {} does not rise above the one before",
                       intOf(sorted[i]->first, "id"));
        }
    }
}

void checkTanks(const PlacedRows& rows, Faults& faults) {
    for (const auto& [row, place] : rows) {
        const int id = intOf(row, "id");
        // Id 3012 is type 3, level 12. Id 3000 fails because its level would be 0, and the highest
        // level that fits is 999.
        if (id / TANK_LEVELS != intOf(row, "type") || id % TANK_LEVELS < 1) {
            faults.add(place, "tank {} is not its type {} × 1000 + a level from 1", id, intOf(row, "type"));
        }
    }
}

}  // namespace

bool isTerritoryTable(std::string_view table) {
    return std::ranges::find(CHECKED, table) != CHECKED.end();
}

void checkTerritoryTables(const std::map<std::string, PlacedRows, std::less<>>& tables, Faults& faults) {
    checkTerritories(rowsOf(tables, TERRITORIES), faults);
    checkGifts(rowsOf(tables, GIFTS), faults);
    checkScoreStages(rowsOf(tables, SCORE_STAGES), faults);
    checkTanks(rowsOf(tables, TANKS), faults);
}

}  // namespace codegen
