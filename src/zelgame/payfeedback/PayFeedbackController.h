// The controller of the recharge feedback frame and of today's pay rebate during an activity cycle.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class PayFeedbackModel;
struct SC_CYCLE_PAY_FEEDBACK;
struct SC_CYCLE_PAY_FEEDBACK_AWARD;

class PayFeedbackController : public Controller<PayFeedbackController, PayFeedbackModel> {
public:
    PayFeedbackController();

    void backLogin() override;

    /// The function is unlocked and the cycle's pay kind runs.
    bool isOpen() const;
    /// Opens the frame at that tab, or without one at the first open tab; a closed tab is told so.
    void openEnter(int tab) { openAt(tab); }
    void openEnter() override { openAt(std::nullopt); }

    void csCyclePayFeedbackAward(int id);

    void onSCCyclePayFeedback(const SC_CYCLE_PAY_FEEDBACK& packet);
    void onSCCyclePayFeedbackAward(const SC_CYCLE_PAY_FEEDBACK_AWARD& packet);

private:
    void openAt(std::optional<int> tab);

    /// A claim in flight for each row until its answer.
    RequestLatches _claims;
};
