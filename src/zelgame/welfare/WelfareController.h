// The controller of the welfare rewards.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class WelfareModel;
struct SC_UPDATE_BULLETIN;

class WelfareController : public Controller<WelfareController, WelfareModel> {
public:
    void openGirlLoop(int /*loop*/) { notYetBuilt(); }
    void openEnter(int /*page*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void openBeauties() { notYetBuilt(); }
    void openSevenDay() { notYetBuilt(); }
    void openNDaysPay() { notYetBuilt(); }
    bool isOpen() const { return notYetBuilt(false); }
    bool isBeautiesOpen() const { return notYetBuilt(false); }
    void onSCUpdateBulletin(const SC_UPDATE_BULLETIN&) { notYetBuilt(); }
    /// The claims of the first-recharge gifts and of today's.
    void csFirstPay();
    void csDayFirstPay();
    void csRequestOfflineInfo() { notYetBuilt(); }
    bool checkShowBeautiesNotice() const { return notYetBuilt(false); }
    bool getBeautiesNoticeState() const { return notYetBuilt(false); }
    bool isNDaysPayHasAward() const { return notYetBuilt(false); }
};
