// The state of the rebate for the pay accumulated over an activity cycle: the total and each day's rows.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/CyclePayFeedbackProtocol.h"

class CyclePayFeedbackModel : public BaseModel {
public:
    /// Replaces every day's rows; each day's list is claimable first and claimed last.
    void initList(std::int64_t total, const std::vector<CyclePayDayRow>& rows);
    /// The row of that id takes the state; empty, and nothing changes, when no row has it.
    std::optional<CyclePayDayRow> updateList(int id, int state);

    const std::map<int, std::vector<CyclePayDayRow>>& getInfoList() const { return _infoList; }
    std::int64_t getTotalCharge() const { return _totalCharge; }
    /// Empty for a day without rows.
    const std::vector<CyclePayDayRow>& getInfolistByDay(int day) const;

    void clearData();

private:
    std::int64_t _totalCharge = 0;
    std::map<int, std::vector<CyclePayDayRow>> _infoList;
};
