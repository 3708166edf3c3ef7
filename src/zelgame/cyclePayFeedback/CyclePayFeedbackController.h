// The controller of the rebate for the pay accumulated over an activity cycle, a page of the recharge feedback frame.
#pragma once

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class CyclePayFeedbackModel;
struct SC_CYCLE_DAY_PAY_FEEDBACK;
struct SC_CYCLE_DAY_PAY_FEEDBACK_INFO;

class CyclePayFeedbackController : public Controller<CyclePayFeedbackController, CyclePayFeedbackModel> {
public:
    CyclePayFeedbackController();

    void backLogin() override;

    /// Some row of some day can be claimed.
    bool checkRedDoc() const;
    bool checkHasAwardInOneDay(int day) const;
    /// The cycle's kind runs and the calendar day on which the cycle ends has not begun.
    bool checkOpen() const;
    /// Whole days from the cycle's start to its end, at most MOST_CYCLE_DAYS.
    int getActivityTotalDay() const;
    static constexpr int MOST_CYCLE_DAYS = 31;
    int getCurDay() const;

    void requsetGetAward(int id);

    void onSCCycleDayPayFeedbackInfo(const SC_CYCLE_DAY_PAY_FEEDBACK_INFO& packet);
    void onSCCycleDayPayFeedback(const SC_CYCLE_DAY_PAY_FEEDBACK& packet);

private:
    /// A claim in flight for each row until its answer.
    RequestLatches _claims;
};
