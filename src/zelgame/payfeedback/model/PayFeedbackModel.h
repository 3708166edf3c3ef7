// The state of today's pay rebate during an activity cycle: what was paid today and the rebate's entries.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/PayFeedbackProtocol.h"
#include "zelgame/common/PayRebateRows.h"

class PayFeedbackModel : public BaseModel {
public:
    /// Rows replace those of their ids; others stay.
    void initAccPayFeedbackData(std::int64_t todayPayNum, const std::vector<AccPayRebateRow>& rows);
    /// Only a successful answer marks the entry claimed.
    void afterAccPayRebateGetAward(int id, int result);

    /// The entries from id 1 up to the first missing id, claimable first and claimed last.
    std::vector<AccPayRebateListRow> getAccPayRebateListData() const;
    int getAPRAwardState(int id) const;
    std::int64_t getAPRTodayMyPayNum() const { return _todayPayNum; }
    bool isAPRNeedRefresh() const { return _isNeedRefreshLv; }
    void setAPRAlreadyRefresh() { _isNeedRefreshLv = false; }
    void setAPRNeedRefresh() { _isNeedRefreshLv = true; }
    bool isHaveAwardOnAPRFunc() const;

    void clearData();

private:
    std::int64_t _todayPayNum = 0;
    std::map<int, AccPayRebateRow> _awardInfos;
    bool _isNeedRefreshLv = true;
};
