// The state of the extraterritorial fund: when it was bought, the days whose award is taken and the one-time award,
// with the rules of its fifteen days.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "core/mvc/BaseModel.h"

class ExtraterritorialInvestModel : public BaseModel {
public:
    /// The fund runs this long from the local midnight of the day it was bought.
    static constexpr std::int64_t RunSeconds = 15 * 86400;
    static constexpr int Days = 15;

    void initPanelInfo(std::int64_t lastBuyTime, bool hasReceiveAward, const std::vector<int>& days);
    /// A day marked before is not counted again.
    void setReceiveId(int day, bool isTaken);
    void setHasReceiveAward(bool isTaken);

    std::int64_t getLastBuyTime() const { return _lastBuyTime; }
    bool isBought() const { return _lastBuyTime > 0; }
    bool getHasReceiveAward() const { return _hasReceiveAward; }
    /// True for a taken day, empty otherwise.
    std::optional<bool> getReceiveById(int day) const;
    int getReceiveCount() const { return _recerveCount; }

    /// Below 0 once the fund has ended; 0 when it was never bought.
    std::int64_t getRemainTime() const;
    /// The server time at which a bought fund ends.
    std::int64_t getEndTime() const;
    /// While it runs: 1 on the day of purchase up to 15 on the last day; 0 otherwise.
    int getCurrentDay() const;
    bool hasAwardCanReceive() const;
    bool hasInvest() const;
    /// Whether a tap on a day row claims it: a due or earlier day untaken while the fund runs, or any untaken day
    /// after it ended.
    bool canClaimDay(int day) const;

    void clearData();

private:
    std::int64_t _lastBuyTime = 0;
    bool _hasReceiveAward = false;
    std::set<int> _receiveId;
    int _recerveCount = 0;
};
