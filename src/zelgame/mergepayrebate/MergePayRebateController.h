// The controller of the recharge rebate after a server merge: its packets, which share their names with the
// activity cycle's rebate but are this module's own, its window and the queries of its HUD button.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "core/ui/ViewArgs.h"

class MergePayRebateModel;
namespace mergepayrebate {
struct SC_CYCLE_DAY_PAY_FEEDBACK_INFO;
struct SC_CYCLE_DAY_PAY_FEEDBACK;
struct SC_CYCLE_PAY_FEEDBACK;
struct SC_CYCLE_PAY_FEEDBACK_AWARD;
}  // namespace mergepayrebate

class MergePayRebateController : public Controller<MergePayRebateController, MergePayRebateModel> {
public:
    MergePayRebateController();

    void backLogin() override;

    /// While the merge activities run; whether any list has come plays no part.
    bool isOpen() const;
    bool isRedOnAccRebate() const;
    bool checkHasAwardInOneDay(int day) const;
    bool isRedOnFunc() const;
    int getActivityTotalDay() const;
    /// The merge day: 0 before any merge, 1 on the day of the merge.
    int getCurDay() const;

    /// Opens the window at a tab; an open window forgets its page and turns to it.
    void openEnter(std::optional<int> tab, const ViewArg& sub = {});
    void openEnter() override { openEnter(std::nullopt); }
    /// Closes the rebate window when it is open.
    void closeEnter();

    void requsetGetAward(int id);
    void csCyclePayFeedbackAward(int id);
    void onSCCycleDayPayFeedbackInfo(const mergepayrebate::SC_CYCLE_DAY_PAY_FEEDBACK_INFO& packet);
    void onSCCycleDayPayFeedback(const mergepayrebate::SC_CYCLE_DAY_PAY_FEEDBACK& packet);
    void onSCCyclePayFeedback(const mergepayrebate::SC_CYCLE_PAY_FEEDBACK& packet);
    void onSCCyclePayFeedbackAward(const mergepayrebate::SC_CYCLE_PAY_FEEDBACK_AWARD& packet);

private:
    /// A claim in flight for each row of each list: the row stays claimable until the server's answer.
    RequestLatches _totalClaims;
    RequestLatches _todayClaims;
};
