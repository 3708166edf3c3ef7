// The battle royale's trace panel: area, players and revives left, the target, kills with their rise, the score rank
// with its award, the time to the circle's next change and to the end, the kill-streak bar and the ways out.
#pragma once

#include <cstdint>

#include "core/mvc/BaseView.h"
#include "layout/PeakCompetitionMultiCombatTraceView.h"
#include "zelgame/common/CountedCountdown.h"
#include "zelgame/peakCompetition/view/trace/PeakTraceParts.h"

namespace Event {
struct UpdateMultiCombatTraceData;
struct UpdatePeakCompetitionStrike;
}  // namespace Event

class PeakCompetitionMultiCombatTraceView : public View<layout::PeakCompetitionMultiCombatTraceView> {
public:
    using View::View;

    void active();
    void deactive() override;

private:
    void onCreate() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void drawAll();
    void drawPlayersLeft();
    void drawLivesLeft();
    void drawKills();
    void drawScoreRank();
    void restartPoisonCountdown();
    void showPoisonLeft(std::int64_t secondsLeft);
    void showEndLeft(std::int64_t secondsLeft);
    void showEnded();
    void onTraceData(const Event::UpdateMultiCombatTraceData& event);
    void onStrike(const Event::UpdatePeakCompetitionStrike& event);
    void askQuit();

    int _shownKills = 0;
    double _strikeSeconds = 0;
    /// Both show the seconds left after this one, and do nothing while none is left.
    CountedCountdown _poisonClock{*this};
    CountedCountdown _endClock{*this};
    PeakTraceFold _fold{_ui.conTrace.get(), _ui.conOpen.get()};
};
