// The bar under the activity buttons: the hall's activity about to start or running, with its count-down, else the
// next function to unlock, else the next activity of the day; and when the large start notice opens.
#pragma once

#include <cstdint>
#include <string>

#include "core/Timer.h"
#include "layout/Hudtopright.h"
#include "zelgame/hud/view/HudPart.h"

class ActivityNoticeBar : public HudPart {
public:
    /// The bar's two faces: an activity, or a function to come.
    enum State { ActivityFace = 0, FunctionFace = 1 };

    explicit ActivityNoticeBar(const layout::Hudtopright& ui);
    ~ActivityNoticeBar() override;

    void hideNoticeView();
    void onUpdateActivityNotice();
    /// The text of a count-down to `target` at `now`, as "%02d:%02d:%02d" and what happens then.
    static std::string countdownText(std::int64_t secondsLeft, bool toOpening);

private:
    void updateModuleNotice();
    void tryToShowNextActivityNotice();
    void onUpdateModuleNotice();
    void showStateByAction(int state);
    void tryToShowActivityNoticeUI();
    void onActivityNoticePanelClicked();
    void onModuleNoticePanelClicked();

    void startCountdown(std::int64_t target, bool toOpening);
    void countDown();
    void killCountdown();
    void setRunningEffects(bool isRunning);
    /// Stops and marks as the rule of the current activity's kind says; true when nothing is to open.
    bool isKeptBack(int id, int& announcedId);

    const layout::Hudtopright& _ui;
    /// Where the bar stands, and where it waits outside on the right.
    struct {
        float x1 = 0;
        float x2 = 0;
        float y = 0;
    } _noticeActionData;
    TimerId _tmpTimerId = 0;
    std::int64_t _target = 0;
    bool _isToOpening = false;
};
