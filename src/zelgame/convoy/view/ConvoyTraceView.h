// The escort's panel in the HUD's trace slot. While escorting: the destination, the stage, its awards and the time
// left, with the walk on, the call for help and the escort's skill. While guarding: the guarded player, the guards
// made and the guardian award, with the flight to him and the end of the guard. It slides aside and back.
#pragma once

#include <cstdint>
#include <optional>

#include "core/mvc/BaseView.h"
#include "layout/EscortBeautyPanel.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/common/TraceSlide.h"

class ConvoyTraceView : public View<layout::EscortBeautyPanel> {
public:
    using View::View;

    /// The time left is shown every this many frames.
    static constexpr int REFRESH_FRAMES = 10;
    static constexpr int HELP_SECONDS = 5;

    void active();
    void deactive() override;

    bool isHide() const { return _isHide; }
    bool canHelp() const { return !_helpLock.isRunning(); }
    void hide();
    void show();

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onUpdate(double dt) override;

    void initConvoyState();
    void updateAward();
    void updateTimeLeft();
    void initProtectState();
    void onUpdateTimes();
    void updateBtnSkillState();
    void onBtnSkill();
    void onBtnGo();
    void onBtnHelp();
    /// The help button's seconds until the next call.
    void refreshCDTime(std::int64_t secondsLeft);
    void setConveyHelpCd();
    void onBtnHide();
    void onBtnOpen();
    void showSideOpen(bool visible);

    int _index = 0;
    bool _isHide = false;
    /// The call for help waits while it counts; its label shows down to 1.
    CountedCountdown _helpLock{*this};
    std::optional<TraceSlide> _slide;
};
