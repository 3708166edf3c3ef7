// The rows of a rebate for the pay accumulated over days, as the cycle's and the merge's rebates keep them: the figure
// paid and each day's rows, each day's list claimable first and claimed last.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "zelgame/common/PayRebateRows.h"

class PayDayLists {
public:
    /// Replaces every day's rows.
    void initList(std::int64_t total, std::vector<PayDayRow> rows);
    /// The row of that id takes the state; empty, and nothing changes, when no row has it.
    std::optional<PayDayRow> updateList(int id, int state);

    const std::map<int, std::vector<PayDayRow>>& getInfoList() const { return _infoList; }
    std::int64_t getTotalCharge() const { return _totalCharge; }
    /// Empty for a day without rows.
    const std::vector<PayDayRow>& getInfolistByDay(int day) const;
    bool hasClaimable() const;
    bool hasClaimableOn(int day) const;

    void clearData();

private:
    std::int64_t _totalCharge = 0;
    std::map<int, std::vector<PayDayRow>> _infoList;
};
