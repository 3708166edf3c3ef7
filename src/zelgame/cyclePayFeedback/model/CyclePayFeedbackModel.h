// The state of the rebate for the pay accumulated over an activity cycle: the total and each day's rows.
#pragma once

#include <cstdint>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/CyclePayFeedbackProtocol.h"
#include "zelgame/common/PayDayLists.h"

class CyclePayFeedbackModel : public BaseModel, public PayDayLists {
public:
    /// Replaces every day's rows.
    void initList(std::int64_t total, const std::vector<CyclePayDayRow>& rows);
};
