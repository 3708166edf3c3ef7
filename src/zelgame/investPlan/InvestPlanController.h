// The controller of the investment plan: its requests, its report, and the welfare button's red dot that follows it.
#pragma once

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class InvestPlanModel;
struct SC_INVEST_DATA;

class InvestPlanController : public Controller<InvestPlanController, InvestPlanModel> {
public:
    InvestPlanController();

    void gameStartCallback() override { reqInvestData(); }
    void onSysytemReset() override { reqInvestData(); }
    void backLogin() override;

    /// The welfare window at the plan while it is open.
    void openEnter() override;
    void reqInvestData();
    void reqInvest();
    void reqInvestAward(int day, int kind);
    bool showRedDot() const;

    void onSCInvestData(const SC_INVEST_DATA& packet);

private:
    void addAllGlobalEventHandler() override;
    /// The HUD asks the welfare feature again, a moment after the plan or the VIP level changed.
    void refreshWelfareRedSoon();

    /// The purchase and each award in flight until the plan's next report, which answers both, or a time-out: a
    /// refusal may come without a report.
    RequestLatches _buying;
    RequestLatches _claims;
};
