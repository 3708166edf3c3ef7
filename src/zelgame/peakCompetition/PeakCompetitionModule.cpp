#include "core/mvc/ModuleRow.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"
#include "zelgame/peakCompetition/view/royale/PeakCompetitionBuffListView.h"

void definePeakCompetitionModule(ModuleRow& row) {
    row.controller<PeakCompetitionController>();
    row.view<PeakCompetitionBuffListView>();
}
