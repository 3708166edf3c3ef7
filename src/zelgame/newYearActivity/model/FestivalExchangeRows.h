// The festival exchange's rows, each turning bag items into awards, some a limited number of times, and the tab's red
// dot, raised when a row can be exchanged and lowered when the player looks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/NewYearActivityProtocol.h"

/// A row as the page shows it: how many exchanges the holdings and the limit allow, and its place in the list.
struct FestivalExchangeItem {
    static constexpr int CAN_EXCHANGE = 1;
    static constexpr int COSTS_MISSING = 2;
    static constexpr int LIMIT_REACHED = 3;
    static constexpr int UNLIMITED = 999999;

    FestivalExchangeRow row;
    int canExchangeCount = 0;
    int order = CAN_EXCHANGE;

    bool hasLimit() const { return row.max_exchange_times > 0; }
    int leftTimes() const { return row.max_exchange_times - row.exchange_times; }
};

class FestivalExchangeRows {
public:
    /// The rows in place of the last; true when some row can be exchanged.
    bool init(const std::vector<FestivalExchangeRow>& rows);
    /// Evaluated against the bag now, exchangeable first, then by index. With `isRaising` an exchangeable row raises
    /// the red dot.
    const std::vector<FestivalExchangeItem>& items(bool isRaising = false);
    /// The row of an exchange reply, counted up; empty for an unknown index.
    std::optional<FestivalExchangeRow> exchanged(int index, int times);
    /// Items of these templates reached the bag: true when they complete a row that the last evaluation left short.
    bool completesRow(const std::vector<int>& addedTids) const;

    bool isRed() const { return _isRed; }
    void setRed(bool isRed) { _isRed = isRed; }
    void reset() { *this = {}; }

    /// What the bag holds of a cost: that bind flag only, nothing expired; for a currency the amount.
    static std::int64_t holding(const RewardRecord& cost);

private:
    static FestivalExchangeItem evaluate(const FestivalExchangeRow& row);

    std::vector<FestivalExchangeRow> _rows;
    std::vector<FestivalExchangeItem> _items;
    bool _isRed = false;
};
