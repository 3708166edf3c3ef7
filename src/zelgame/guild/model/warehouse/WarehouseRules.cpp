/*
 * Plain rules over values, with no widget or request involved: order and size of the item grid,
 * two permission checks, and the splitting of one item's count among rows. The allocation steps
 * test a change first and write it through set, which keeps the running total in step with the
 * rows. A refused step returns a text id and leaves the counts alone.
 */
#include "zelgame/guild/model/warehouse/WarehouseRules.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "texts/guild.h"
#include "zelgame/guild/model/constData/GuildDefine.h"

namespace WarehouseRules {

std::vector<GuildWarehouseEntry> sortedEntries(std::vector<GuildWarehouseEntry> entries) {
    const auto sortOf = [](const GuildWarehouseEntry& entry) { return entry.propVo ? entry.propVo->getSort() : 0; };
    // Entries equal in sort value and colour keep their incoming order. An entry without a
    // template sorts as 0.
    std::stable_sort(entries.begin(), entries.end(), [&](const GuildWarehouseEntry& a, const GuildWarehouseEntry& b) {
        if (sortOf(a) != sortOf(b)) return sortOf(a) < sortOf(b);
        return a.record.award.color > b.record.award.color;
    });
    return entries;
}

int cellCount(std::size_t entries) {
    return std::max(MIN_CELLS, static_cast<int>(entries));
}

bool hasOfficerControls(int rank) {
    return rank == GuildDefine::GUILD_POSITION_MAST || rank == GuildDefine::GUILD_POSITION_DEPUTYMAST;
}

bool mayApply(std::optional<std::int64_t> contribution, std::int64_t needed) {
    return contribution && *contribution >= needed;
}

}  // namespace WarehouseRules

void WarehouseAllocation::set(std::size_t row, std::int64_t count) {
    // The total moves by the difference, so this must come before the old count is overwritten: a
    // row going from 2 to 4 adds 2.
    _total += count - _counts.at(row);
    _counts.at(row) = count;
}

WarehouseAllocation::Step WarehouseAllocation::toggle(std::size_t row) {
    if (isChosen(row)) {
        set(row, 0);
        return {};
    }
    if (_total >= _held) return {text::WarehouseAllocationFull};
    set(row, 1);
    return {};
}

WarehouseAllocation::Step WarehouseAllocation::up(std::size_t row) {
    if (countOf(row) >= _held || _total >= _held) return {text::WarehouseAllocationFull};
    set(row, countOf(row) + 1);
    return {};
}

WarehouseAllocation::Step WarehouseAllocation::down(std::size_t row) {
    // A chosen row stops at 1 here; toggle or a typed 0 lets it go.
    if (countOf(row) <= 1) return {text::WarehouseAllocationAtOne};
    set(row, countOf(row) - 1);
    return {};
}

WarehouseAllocation::Step WarehouseAllocation::most(std::size_t row) {
    // With 10 held, 7 given out and 2 of them here, the room is 10 - 7 + 2 = 5.
    const std::int64_t room = roomOf(row);
    if (room <= countOf(row)) return {text::WarehouseAllocationFull};
    set(row, room);
    return {};
}

WarehouseAllocation::Step WarehouseAllocation::typed(std::size_t row, const std::string& text) {
    const auto number = parseInteger(text);
    if (!number) return {};
    if (*number > _held || *number > roomOf(row)) return {text::WarehouseAllocationTypedTooMany};
    set(row, std::max<std::int64_t>(0, *number));
    return {};
}

std::optional<int> WarehouseAllocation::confirmRefusal() const {
    if (_total > _held && _total > 0) return text::WarehouseMoreThanHeld;
    return std::nullopt;
}

std::vector<WarehouseAllocation::Assignment> WarehouseAllocation::assignments() const {
    std::vector<Assignment> chosen;
    for (std::size_t row = 0; row < _counts.size(); ++row) {
        if (_counts[row] > 0) chosen.push_back({.row = row, .count = _counts[row]});
    }
    return chosen;
}
