// The controller of the welfare offers: the welfare window's pages, and the reward for paying on several days of an
// activity cycle, which the recharge feedback frame shows.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"
#include "platform/base/NotYetBuilt.h"

class BaseView;
class WelfareModel;
struct SC_NDAYS_PAY_DATA;
struct SC_UPDATE_BULLETIN;

class WelfareController : public Controller<WelfareController, WelfareModel> {
public:
    WelfareController();

    void backLogin() override;

    void openGirlLoop(int /*loop*/) { notYetBuilt(); }
    /// The welfare window at that page while it is offered, the material exchange's own window for its page; with no
    /// page of the window offered, the exchange.
    void openEnter(int page) { openAt(page); }
    void openEnter() override { openAt(std::nullopt); }
    /// The welfare window at the page of the four pets, or nothing while that page is not offered.
    Ptr<BaseView> openBeauties() { return notYetBuilt(Ptr<BaseView>{}); }
    void openSevenDay() { notYetBuilt(); }
    /// The recharge feedback frame at its N-days tab.
    void openNDaysPay();
    /// Some page is offered, so the HUD's welfare button shows.
    bool isOpen() const;
    bool isBeautiesOpen() const { return notYetBuilt(false); }
    void onSCUpdateBulletin(const SC_UPDATE_BULLETIN&) { notYetBuilt(); }
    /// The claims of the first-recharge gifts and of today's.
    void csFirstPay();
    void csDayFirstPay();
    void csRequestOfflineInfo() { notYetBuilt(); }
    bool checkShowBeautiesNotice() const { return notYetBuilt(false); }
    bool getBeautiesNoticeState() const { return notYetBuilt(false); }

    /// The cycle's N-days kind runs and its days have arrived.
    bool isNDaysPayOpen() const;
    bool isNDaysPayHasAward() const;
    void requsetCyclePaySign(int day);
    void onSCNdaysPayData(const SC_NDAYS_PAY_DATA& packet);

private:
    void openAt(std::optional<int> page);

    /// A day's claim of the N-days pay page in flight until the page's next list, or a time-out.
    RequestLatches _paidDayClaims;
};
