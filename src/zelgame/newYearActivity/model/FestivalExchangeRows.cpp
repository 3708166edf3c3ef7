/*
 * Judges each exchange row against the bag and the row's own limit, and keeps the red dot. The raw
 * rows are the lasting state; the evaluated items are rebuilt from them on each request, so a
 * counted exchange or a changed bag shows only after the next evaluation. The check for newly
 * added items works on the last evaluated list.
 */
#include "zelgame/newYearActivity/model/FestivalExchangeRows.h"

#include <algorithm>

#include "zelgame/bag/BagController.h"
#include "zelgame/bag/model/BagModel.h"

namespace {

FestivalExchangeRow clamped(FestivalExchangeRow row) {
    row.max_exchange_times = std::max(row.max_exchange_times, 0);
    row.exchange_times = std::max(row.exchange_times, 0);
    for (auto* list : {&row.awards, &row.cost_awards}) {
        for (RewardRecord& reward : *list) reward.num = std::max<std::int64_t>(reward.num, 0);
    }
    return row;
}

}  // namespace

bool FestivalExchangeRows::init(const std::vector<FestivalExchangeRow>& rows) {
    _rows.clear();
    for (const FestivalExchangeRow& row : rows) _rows.push_back(clamped(row));
    // The dot is lowered first, so that the result speaks of the new rows alone.
    _isRed = false;
    items(true);
    return _isRed;
}

std::int64_t FestivalExchangeRows::holding(const RewardRecord& cost) {
    return BagController::getModel().getCntByItemTIdAndBind(cost.tid, cost.bind);
}

// A cost of no count limits nothing and is never missing.
FestivalExchangeItem FestivalExchangeRows::evaluate(const FestivalExchangeRow& row) {
    FestivalExchangeItem item{.row = row};
    // Starts from what the limit allows; each cost below can only lower it.
    item.canExchangeCount = item.hasLimit() ? item.leftTimes() : FestivalExchangeItem::UNLIMITED;
    if (item.hasLimit() && row.exchange_times >= row.max_exchange_times) {
        item.order = FestivalExchangeItem::LIMIT_REACHED;
        item.canExchangeCount = 0;
        return item;
    }
    bool isShort = false;
    for (const RewardRecord& cost : row.cost_awards) {
        if (cost.num <= 0) continue;
        const std::int64_t held = holding(cost);
        // The scarcest cost decides: 10 held at 3 each allows 3 exchanges, and a limit with 2 left
        // brings that to 2. The minimum is taken in 64 bits, so a huge holding is cut down before
        // it is narrowed to int.
        item.canExchangeCount = static_cast<int>(std::min<std::int64_t>(item.canExchangeCount, held / cost.num));
        isShort = isShort || held < cost.num;
    }
    item.order = isShort ? FestivalExchangeItem::COSTS_MISSING : FestivalExchangeItem::CAN_EXCHANGE;
    return item;
}

// Raising only ever sets the dot; lowering it is left to setRed() and init(). The returned list is
// rebuilt in place by the next call, so a caller should not hold on to its elements.
const std::vector<FestivalExchangeItem>& FestivalExchangeRows::items(bool isRaising) {
    _items.clear();
    for (const FestivalExchangeRow& row : _rows) {
        _items.push_back(evaluate(row));
        if (isRaising && _items.back().order == FestivalExchangeItem::CAN_EXCHANGE) _isRed = true;
    }
    std::ranges::sort(_items, [](const FestivalExchangeItem& a, const FestivalExchangeItem& b) {
        return std::pair(a.order, a.row.index) < std::pair(b.order, b.row.index);
    });
    return _items;
}

std::optional<FestivalExchangeRow> FestivalExchangeRows::exchanged(int index, int times) {
    const auto row = std::ranges::find(_rows, index, &FestivalExchangeRow::index);
    if (row == _rows.end()) return std::nullopt;
    // A negative count changes nothing, so the times used never fall here.
    row->exchange_times += std::max(times, 0);
    return *row;
}

// The limit is judged by the last evaluation, but the holdings are read from the bag now. A row
// counts only if an added item is among its costs and all its costs are covered.
bool FestivalExchangeRows::completesRow(const std::vector<int>& addedTids) const {
    return std::ranges::any_of(_items, [&addedTids](const FestivalExchangeItem& item) {
        if (item.order == FestivalExchangeItem::LIMIT_REACHED) return false;
        const auto& costs = item.row.cost_awards;
        const bool isTouched = std::ranges::any_of(costs, [&addedTids](const RewardRecord& cost) {
            return std::ranges::find(addedTids, cost.tid) != addedTids.end();
        });
        return isTouched &&
               std::ranges::all_of(costs, [](const RewardRecord& cost) { return holding(cost) >= cost.num; });
    });
}
