// The knockout bracket of an area: eight positions, who is still in the running, and the champion.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/Log.h"

namespace PeakCompetitionBracket {

constexpr int POSITIONS = 8;
// A record's `round`: how far its player has come.
constexpr int CHAMPION = 1;
constexpr int FINALIST = 2;
constexpr int QUARTER_FINAL_WINNER = 4;

/// Whom a record of that round has beaten: its quarter-final opponent, or the other three of its half.
std::span<const int> beatenBy(int round, int position);

/// One flag a position, from position 1: 1 still in the running, 0 out or empty.
using States = std::array<int, POSITIONS>;

template <class Record>
struct Bracket {
    std::map<int, Record> byPosition;
    States states{};
    std::optional<decltype(Record::player_info)> champion;
};

/// A record outside positions 1 to 8 is logged and skipped; of two for one position, the later stands.
template <class Record>
Bracket<Record> build(const std::vector<Record>& records) {
    Bracket<Record> bracket;
    bracket.states.fill(1);
    for (const Record& record : records) {
        if (record.index < 1 || record.index > POSITIONS) {
            log_warn("a bracket record at position {} is skipped", record.index);
            continue;
        }
        if (bracket.byPosition.contains(record.index)) {
            log_warn("two bracket records for position {}: the later stands", record.index);
        }
        bracket.byPosition.insert_or_assign(record.index, record);
        if (record.round == CHAMPION) bracket.champion = record.player_info;
    }
    for (int position = 1; position <= POSITIONS; ++position) {
        if (!bracket.byPosition.contains(position)) bracket.states[position - 1] = 0;
    }
    for (const auto& [position, record] : bracket.byPosition) {
        if (bracket.states[position - 1] == 0) continue;
        if (record.round == CHAMPION) {
            bracket.states.fill(0);
            bracket.states[position - 1] = 1;
            break;
        }
        for (const int beaten : beatenBy(record.round, position)) bracket.states[beaten - 1] = 0;
    }
    return bracket;
}

}  // namespace PeakCompetitionBracket
