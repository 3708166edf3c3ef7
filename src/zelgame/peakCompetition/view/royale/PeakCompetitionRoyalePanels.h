// The battle royale's smaller panels: the poison circle's state and shrink, the death panel with its revive
// countdown, and the player's result, which closes itself.
#pragma once

#include <cstdint>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/PeakCompetitionDeathPanel.h"
#include "layout/PeakCompetitionFire.h"
#include "layout/PeakCompetitionResult.h"
#include "zelgame/common/CountedCountdown.h"

namespace Event {
struct UpdateMultiCombatTraceData;
}

// The label and the bar have different sources: the label counts down to the change time in the
// competition model, while the bar shows the scene model's circle progress.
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
    void drawBar();

    CountedCountdown _countdown{*this};
};

// The panel stays open after a revive request and closes once confirm finds the player no longer
// dead.
class PeakCompetitionRebornView : public View<layout::PeakCompetitionDeathPanel> {
public:
    using View::View;

    void active(int rebornCount = 0, const std::string& killerId = {}, const std::string& killerName = {});
    void deactive() override;

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void confirm();
    void confirmAgainIfDue();

    // Its seconds left also tell confirmAgainIfDue whether a revive is due.
    CountedCountdown _countdown{*this};
    // Owns the delayed check after a scene load, apart from the countdown, so that it can be
    // dropped alone.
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

    // Closes the panel at its end.
    CountedCountdown _closing{*this};
};
