// The battle royale's trace panel: area, players and revives left, the target, kills with their rise, the score rank
// with its award, the time to the circle's next change and to the end, the kill-streak bar and the ways out.
#pragma once

#include <cstdint>

#include "core/Timer.h"
#include "core/mvc/BaseView.h"
#include "layout/PeakCompetitionMultiCombatTraceView.h"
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
    void poisonTick();
    void endTick();
    void onTraceData(const Event::UpdateMultiCombatTraceData& event);
    void onStrike(const Event::UpdatePeakCompetitionStrike& event);
    void askQuit();

    int _shownKills = 0;
    double _strikeSeconds = 0;
    std::int64_t _poisonSecondsLeft = 0;
    std::int64_t _endSecondsLeft = 0;
    TimerId _poisonTimer = 0;
    TimerId _endTimer = 0;
    PeakTraceFold _fold{_ui.conTrace.get(), _ui.conOpen.get()};
};
