/*
 * Turns a player level, an escort level and a kind of award into an award id, and an award id into
 * reward records or a line of text. The lookups fall through quietly: a missing row gives id 0, no
 * records or an empty text, so callers need no checks between the steps. Bonus rates are applied
 * only when a count is shown; the records themselves keep the table's numbers.
 */
#include "zelgame/convoy/model/ConvoyAwards.h"

#include <array>

#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "schema/award.h"
#include "schema/convoy_award_config.h"
#include "schema/item_data.h"

namespace ConvoyAwards {
namespace {

constexpr double RATE_UNIT = 10000.0;
constexpr std::string_view JOINER = "，";

/// The four columns of each escort level, in the order of `Kind`.
using Column = int ConvoyAwardRow::*;
constexpr std::array<std::array<Column, 4>, 4> COLUMNS{{
    {&ConvoyAwardRow::lv_1_first_award, &ConvoyAwardRow::lv_1_second_award, &ConvoyAwardRow::lv_1_second_fail_award,
     &ConvoyAwardRow::lv_1_second_rob_award},
    {&ConvoyAwardRow::lv_2_first_award, &ConvoyAwardRow::lv_2_second_award, &ConvoyAwardRow::lv_2_second_fail_award,
     &ConvoyAwardRow::lv_2_second_rob_award},
    {&ConvoyAwardRow::lv_3_first_award, &ConvoyAwardRow::lv_3_second_award, &ConvoyAwardRow::lv_3_second_fail_award,
     &ConvoyAwardRow::lv_3_second_rob_award},
    {&ConvoyAwardRow::lv_4_first_award, &ConvoyAwardRow::lv_4_second_award, &ConvoyAwardRow::lv_4_second_fail_award,
     &ConvoyAwardRow::lv_4_second_rob_award},
}};

}  // namespace

Ptr<const ConvoyAwardRow> rowOf(int playerLevel) {
    const auto& table = ConfigManager::getConvoyAwardConfig();
    if (const auto row = table.find(playerLevel)) return row;
    // A level past the table's last row escorts for that row's awards.
    Ptr<const ConvoyAwardRow> highest;
    // The whole table is scanned and ids compared, so the order of rows does not matter. With rows
    // 1, 10 and 20, level 15 gets row 10 and level 25 gets row 20.
    for (const ConvoyAwardRow& row : table) {
        if (row.id <= playerLevel && (!highest || row.id > highest->id)) highest = &row;
    }
    return highest;
}

int awardIdOf(const ConvoyAwardRow& row, int escortLevel, Kind kind) {
    if (escortLevel < 1 || escortLevel > static_cast<int>(COLUMNS.size())) return 0;
    // Escort levels count from 1 and the array from 0: level 2 with SecondRob reads COLUMNS[1][3],
    // which is lv_2_second_rob_award. A new Kind needs its column at the same position in each
    // level.
    return row.*COLUMNS.at(static_cast<std::size_t>(escortLevel - 1)).at(static_cast<std::size_t>(kind));
}

int awardIdAt(int playerLevel, int escortLevel, Kind kind) {
    const auto row = rowOf(playerLevel);
    return row ? awardIdOf(*row, escortLevel, kind) : 0;
}

std::vector<RewardRecord> recordsOf(int awardId) {
    const auto row = ConfigManager::getAwardInfo().find(awardId);
    // Returns a copy, so firstRecordsOf can cut its list without touching the table.
    return row ? row->index : std::vector<RewardRecord>{};
}

std::vector<RewardRecord> firstRecordsOf(int awardId, std::size_t count) {
    auto records = recordsOf(awardId);
    // Only ever shortens; resizing a shorter list would pad it with blank records.
    if (records.size() > count) records.resize(count);
    return records;
}

double scaled(std::int64_t num, int rate) {
    // A rate of 2500 makes 10 into 10 * 1.25 = 12.5, which cellCount shows as 12.
    return static_cast<double>(num) * (1 + rate / RATE_UNIT);
}

std::int64_t cellCount(std::int64_t num, int rate) {
    return floorToInt<std::int64_t>(scaled(num, rate));
}

std::string awardText(int awardId, int rate) {
    std::string text;
    for (const RewardRecord& record : recordsOf(awardId)) {
        if (!text.empty()) text += JOINER;
        const auto item = ConfigManager::getItemData().find(record.tid);
        // Uses the unrounded count, so the text can show a fraction that a cell drops. A record
        // whose item has no row adds its count alone.
        text += numberText(scaled(record.num, rate)) + (item ? item->name : std::string());
    }
    return text;
}

}  // namespace ConvoyAwards
