// The warehouse window's rules: the order of its items, who sees which controls, and the officer's allocation of one
// item among the members, whose counts share the item's count.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zelgame/guild/model/topics/GuildWarehouse.h"

namespace WarehouseRules {

/// The grid never shows fewer cells, however few items there are.
constexpr int MIN_CELLS = 35;

/// By the template's sort value, then the higher quality first.
std::vector<GuildWarehouseEntry> sortedEntries(std::vector<GuildWarehouseEntry> entries);
int cellCount(std::size_t entries);
/// Master and deputy master. A rank still unknown (-1) is a plain member's.
bool hasOfficerControls(int rank);
/// A member without an own record, or with too little contribution, may not apply.
bool mayApply(std::optional<std::int64_t> contribution, std::int64_t needed);

}  // namespace WarehouseRules

/// The allocation panel's counts: a row of each eligible member, none above the item's count together.
class WarehouseAllocation {
public:
    struct Step {
        /// A text to show when the step was refused.
        std::optional<int> refusal{};
        /// A refused step ends a held button's repeat.
        bool ok() const { return !refusal; }
    };
    struct Assignment {
        std::size_t row = 0;
        std::int64_t count = 0;
    };

    WarehouseAllocation() = default;
    WarehouseAllocation(std::int64_t held, std::size_t rows) : _held(held), _counts(rows, 0) {}

    std::int64_t held() const { return _held; }
    std::int64_t total() const { return _total; }
    std::int64_t countOf(std::size_t row) const { return _counts.at(row); }
    bool isChosen(std::size_t row) const { return countOf(row) > 0; }
    /// What this row may hold, given the others.
    std::int64_t roomOf(std::size_t row) const { return _held - _total + countOf(row); }

    /// A chosen row is let go; another is chosen with 1 while there is room.
    Step toggle(std::size_t row);
    Step up(std::size_t row);
    Step down(std::size_t row);
    Step most(std::size_t row);
    /// A text that is no number leaves the count as it was.
    Step typed(std::size_t row, const std::string& text);
    /// Refused when the counts exceed the item; else every chosen row, in order.
    std::optional<int> confirmRefusal() const;
    std::vector<Assignment> assignments() const;

private:
    void set(std::size_t row, std::int64_t count);

    std::int64_t _held = 0;
    std::int64_t _total = 0;
    std::vector<std::int64_t> _counts;
};
