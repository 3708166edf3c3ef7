// The state of the welfare offers: the reward for paying on several days of an activity cycle, and the tests of the
// pages that the welfare window offers.
#pragma once

#include <vector>

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"
#include "protocol/WelfareProtocol.h"

struct SevenDayAward {
    bool canClaim = false;
    /// Some award is still to come, so the button shows.
    bool isRunning = false;
};

/// The days paid in the cycle, the reward of each day, and each day's claim state by day from 1.
struct NDaysPayData {
    int payAccDay = 0;
    std::vector<NDaysPayDay> awardCfg;
    std::vector<int> awardState;
};

class WelfareModel : public BaseModel {
public:
    void setNDaysPayData(const SC_NDAYS_PAY_DATA& packet);
    const NDaysPayData& getNDaysPayData() const { return _NDaysPayData; }
    /// A day without a state has not been reached.
    int getNDaysPayState(int day) const;
    bool hasNDaysPayAward() const;

    /// The welfare button's red dot: a page offered with something to claim.
    bool isHaveAwardOnFunc() const;

    SevenDayAward isHaveSevenDayAward() const { return notYetBuilt(SevenDayAward{}); }
    bool isOpenOnGrilLoop(int /*loop*/) const { return notYetBuilt(false); }
    int getGirlExchangeDataType(int /*loop*/) const { return notYetBuilt(0); }
    bool isRedOnGrilLoop(int /*loop*/) const { return notYetBuilt(false); }

    void clearData();

private:
    NDaysPayData _NDaysPayData;
};
