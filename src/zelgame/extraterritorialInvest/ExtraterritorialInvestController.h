// The controller of the extraterritorial fund: its window, its claims, and the purchase that the server allows first.
#pragma once

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class ExtraterritorialInvestModel;
struct SC_CHECK_BUY_OUTSIDE_FUNDS_RETURN;
struct SC_OUTSIDE_FUNDS_AWARD_RETURN;
struct SC_OUTSIDE_FUNDS_ONCE_AWARD_RETURN;
struct SC_OUTSIDE_FUNDS_PANEL;

class ExtraterritorialInvestController
    : public Controller<ExtraterritorialInvestController, ExtraterritorialInvestModel> {
public:
    ExtraterritorialInvestController();

    void backLogin() override;

    void openEnter() override;
    void reqOutsideFundsAward(int day);
    void reqOutsideFundsOnceAward();
    void reqCheckBuyOutsideFunds();

    void onSCOutsideFundsPanel(const SC_OUTSIDE_FUNDS_PANEL& packet);
    void onSCOutsideFundsAwardReturn(const SC_OUTSIDE_FUNDS_AWARD_RETURN& packet);
    void onSCOutsideFundsOnceAwardReturn(const SC_OUTSIDE_FUNDS_ONCE_AWARD_RETURN&);
    /// Allowed: the fund's goods go to the platform's payment.
    void onSCCheckBuyOutsideFundsReturn(const SC_CHECK_BUY_OUTSIDE_FUNDS_RETURN& packet);

private:
    /// Each day's award and the one-time award in flight until their answers.
    RequestLatches _dayClaims;
    /// Timed out as well, since a refusal may come without an answer.
    RequestLatches _onceClaim;
};
