// The battle royale's smaller panels: the poison circle's state and shrink, the death panel with its revive
// countdown, and the player's result, which closes itself.
#pragma once

#include <cstdint>
#include <string>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/PeakCompetitionDeathPanel.h"
#include "layout/PeakCompetitionFire.h"
#include "layout/PeakCompetitionResult.h"

namespace Event {
struct UpdateMultiCombatTraceData;
}

class PeakCompetitionPoisonCircleView : public View<layout::PeakCompetitionFire> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void onCreate() override;
    void addAllGlobalEventHandler() override;
    void showDanger(bool inPoison);
    void restartShrinkCountdown();
    void tick();
    void drawBar();

    std::int64_t _secondsLeft = 0;
    TimerId _countdown = 0;
};

class PeakCompetitionRebornView : public View<layout::PeakCompetitionDeathPanel> {
public:
    using View::View;

    void active(int rebornCount = 0, const std::string& killerId = {}, const std::string& killerName = {});
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void tick();
    void confirm();
    void confirmAgainIfDue();

    int _secondsLeft = 0;
    TimerId _countdown = 0;
    Owner _pendingDelay;
};

class PeakCompetitionMultiCombatResultView : public View<layout::PeakCompetitionResult> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void tick();

    int _closeIn = 0;
    TimerId _timer = 0;
};
