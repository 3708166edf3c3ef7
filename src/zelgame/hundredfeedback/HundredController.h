// The controller of the hundred-times gift: its page in the welfare window, its purchase, and the advert board that
// draws the player to it once a day.
#pragma once

#include "core/mvc/BaseController.h"
#include "core/mvc/RequestLatch.h"

class HundredModel;
struct SC_HUNDRED_AWARD;

namespace Event {
struct TaskSubmit;
}

class HundredController : public Controller<HundredController, HundredModel> {
public:
    HundredController();

    void backLogin() override;
    void onSysytemReset() override;

    void openEnter() override;
    /// On sale and not bought; when so, the advert board may open too.
    bool isOpen();
    void openAdboard();
    /// Places the open advert board by the HUD's welfare button.
    void refreshHundredAdboardPos();
    void csHundredAward();

    void onSCHundredAward(const SC_HUNDRED_AWARD& packet);

private:
    void addAllGlobalEventHandler() override;
    void onTaskSubmit(const Event::TaskSubmit& event);

    /// Set right after a daily task is handed in, until anything else happens to the tasks.
    bool _finishOneDailyTask = false;
    /// The purchase in flight until the gift's next report, or a time-out: a refusal may come without one.
    RequestLatches _buying;
};
