// The state of the investment plan: its one record as the server reports it, the award table in use, and the rules
// of what is open, taken and claimable.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/mvc/BaseModel.h"
#include "schema/firstpay.h"

struct SC_INVEST_DATA;

/// Each field is empty until the server first reports it.
struct InvestInfo {
    std::optional<int> status;
    std::optional<int> awarded;
    std::optional<int> vipAwarded;
    std::optional<int> day;
    std::optional<std::int64_t> awardTime;
    std::optional<std::int64_t> investPlanEndTime;
};

class InvestPlanModel : public BaseModel {
public:
    /// Fields that are sent replace those kept; a table flag of 1 switches to the new award table for good.
    void setInvestInfo(const SC_INVEST_DATA& packet);

    const Table<InvestAwardRow>& getInvestAwardConfigData() const;
    /// Empty for a day without a row.
    Ptr<const InvestAwardRow> getDayAward(int day) const;
    Ptr<const InvestDataRow> getInvestData() const;
    std::optional<std::int64_t> getInvestNeedGold() const;
    std::optional<int> getInvestLastDay() const;
    std::optional<int> getInvestPlanNeedVipLevel() const;

    std::optional<int> getInvestStatus() const { return _investInfo.status; }
    std::optional<int> getAwarded() const { return _investInfo.awarded; }
    std::optional<int> getVipAwarded() const { return _investInfo.vipAwarded; }
    std::optional<int> getInvestAwardDay() const { return _investInfo.day; }
    std::optional<std::int64_t> getAwardEndTime() const { return _investInfo.awardTime; }
    std::optional<std::int64_t> getInvestPlanEndTime() const { return _investInfo.investPlanEndTime; }

    static bool isCanAwardByIndex(std::optional<int> day, std::optional<int> mask);
    /// Empty for a day not reached; for a VIP player both of the day's awards must be taken.
    std::optional<bool> checkIsGetAward(int day) const;
    bool isGetInvestPlanAllAward() const;
    bool isVip6() const;
    bool checkInvestCondition() const;
    std::int64_t getInvestPlanSurplusTime() const;
    bool isOpenInvestPlan() const;
    /// Open, bought, and some reached award untaken.
    bool showRedDot() const;

    void clearData();

private:
    InvestInfo _investInfo;
    bool _isNewTable = false;
};
