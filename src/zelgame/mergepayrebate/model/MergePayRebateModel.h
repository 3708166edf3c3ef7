// The state of the recharge rebate after a server merge: the pay accumulated since the merge with each merge day's
// rows, and today's pay with its rows.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "protocol/MergePayRebateProtocol.h"
#include "zelgame/common/PayDayLists.h"

class MergePayRebateModel : public BaseModel, public PayDayLists {
public:
    /// Replaces every day's rows, each taking its pay as what it needs.
    void initList(std::int64_t total, const std::vector<mergepayrebate::MergeAccRebateRow>& rows);

    /// Replaces today's pay and rows.
    void initAccPayFeedbackData(std::int64_t todayPay, const std::vector<mergepayrebate::MergeDayRebateRow>& rows);
    /// Only a granted answer for a row that is held marks it claimed and shows its awards.
    void afterAccPayRebateGetAward(int id, int result);
    /// Today's rows as the page lists them, in their order.
    std::vector<AccPayRebateListRow> getAccPayRebateListData() const;
    bool isHaveAwardOnAPRFunc() const;
    std::int64_t getAPRTodayMyPayNum() const { return _accPayRebateData.todayPayNum; }
    bool isAPRNeedRefresh() const { return _accPayRebateData.isNeedRefreshLv; }
    void setAPRAlreadyRefresh() { _accPayRebateData.isNeedRefreshLv = false; }
    void setAPRNeedRefresh() { _accPayRebateData.isNeedRefreshLv = true; }

    /// What a return to login leaves: nothing of the last account.
    void clearData();

private:
    struct TodayRebate {
        std::int64_t todayPayNum = 0;
        std::map<int, PayDayRow> awardInfos;
        bool isNeedRefreshLv = true;
    };

    TodayRebate _accPayRebateData;
};
