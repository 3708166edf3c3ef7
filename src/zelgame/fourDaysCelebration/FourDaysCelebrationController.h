// The controller of the four-day celebration of the activity cycle: its window, its claims and the server's
// configuration and progress.
#pragma once

#include <optional>
#include <vector>

#include "core/Timer.h"
#include "core/mvc/BaseController.h"

// Forward declarations are enough here: the packets and the event are passed by reference, and the
// model is a template argument.
class FourDaysCelebrationModel;
struct AchievementRecord;
struct SC_FOUR_DAY_ACHIEVE_CFG_LIST;
struct SC_FOUR_DAY_ACHIEVE_LIST;
struct SC_FOUR_DAY_BOX;
struct SC_GET_ACHI_AWARD;
struct SC_GET_FOUR_DAY_BOX_AWARD;

namespace Event {
struct NewFuncOpen;
}

// Packet handlers named after a message unpack it and pass the content to a second handler, which
// updates the model and fires the events.
class FourDaysCelebrationController : public Controller<FourDaysCelebrationController, FourDaysCelebrationModel> {
public:
    FourDaysCelebrationController();
    void backLogin() override;

    /// A loop number other than the running one is refused.
    void openEnter(int loop);
    // Refuses with a message while the celebration is closed, and leaves a window that is already
    // open as it is.
    void openEnter() override;
    void closeFourDaysCelebrateView();
    // Sends only; the caller must have taken the model's claim latch and noted the claim before.
    void requestGetAchievementAward(int type, int id);
    void requestGetBoxAward(int boxKey);

    void onSCFourDayAchieveCfgList(const SC_FOUR_DAY_ACHIEVE_CFG_LIST& packet);
    void onSCFourDayAchieveList(const SC_FOUR_DAY_ACHIEVE_LIST& packet);
    void onSCAchievementDataList(const std::vector<AchievementRecord>& list);
    void onSCFourDayBox(const SC_FOUR_DAY_BOX& packet);
    void onSCBoxDataList(const std::vector<int>& boxKeys);
    void onSCGetAchiAward(const SC_GET_ACHI_AWARD& packet);
    void onSCGetAchievementAwardResult(int result);
    void onSCGetFourDayBoxAward(const SC_GET_FOUR_DAY_BOX_AWARD& packet);
    void onSCGetBoxAwardResult(int result);

private:
    void addAllGlobalEventHandler() override;
    void onNewFuncOpen(const Event::NewFuncOpen& event);
    void rebuild();
    void rebuildWhenTheDayTurns();
    void showReply(int result);

    // The one pending day timer; 0 when none is set.
    TimerId _dayTurn = 0;
};
