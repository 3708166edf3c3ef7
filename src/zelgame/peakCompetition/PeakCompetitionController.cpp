#include "zelgame/peakCompetition/PeakCompetitionController.h"

#include "core/GameMode.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionBuffListView.h"

void PeakCompetitionController::openPeakCompetitionBuffView() {
    game().ui().open<PeakCompetitionBuffListView>();
}

void PeakCompetitionController::closePeakCompetitionBuffView() {
    if (const auto view = game().ui().findView<PeakCompetitionBuffListView>()) view->close();
}
