/*
 * Groups a rebate's rows by day and keeps each day's list in claim order. The order is restored on
 * every fill and every state change, so the queries only read.
 */
#include "zelgame/common/PayDayLists.h"

#include <algorithm>

#include "zelgame/common/AwardClaim.h"

namespace {

// Gives getInfolistByDay something that outlives the call to refer to for a day without rows, and
// the map gains no entry.
const std::vector<PayDayRow> NoRows;

void sortDay(std::vector<PayDayRow>& rows) {
    AwardClaim::sortRows(rows, &PayDayRow::state, &PayDayRow::id);
}

bool anyClaimable(const std::vector<PayDayRow>& rows) {
    return std::ranges::any_of(rows, [](const PayDayRow& row) { return row.state == AwardClaimState::CanGet; });
}

}  // namespace

void PayDayLists::initList(std::int64_t total, std::vector<PayDayRow> rows) {
    _totalCharge = total;
    _infoList.clear();
    for (PayDayRow& row : rows) _infoList[row.day].push_back(std::move(row));
    for (auto& [day, list] : _infoList) sortDay(list);
}

// Ids count as unique across all days: the search ends at the first match.
std::optional<PayDayRow> PayDayLists::updateList(int id, int state) {
    for (auto& [day, list] : _infoList) {
        const auto row = std::ranges::find(list, id, &PayDayRow::id);
        if (row == list.end()) continue;
        row->state = state;
        // Copied before the sort, which can leave another row at the place where `row` points.
        PayDayRow changed = *row;
        sortDay(list);
        return changed;
    }
    return {};
}

const std::vector<PayDayRow>& PayDayLists::getInfolistByDay(int day) const {
    const auto found = _infoList.find(day);
    return found == _infoList.end() ? NoRows : found->second;
}

bool PayDayLists::hasClaimable() const {
    return std::ranges::any_of(_infoList, [](const auto& day) { return anyClaimable(day.second); });
}

bool PayDayLists::hasClaimableOn(int day) const {
    return anyClaimable(getInfolistByDay(day));
}

void PayDayLists::clearData() {
    _totalCharge = 0;
    _infoList.clear();
}
