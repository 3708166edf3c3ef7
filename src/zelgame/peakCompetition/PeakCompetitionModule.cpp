#include "core/mvc/ModuleRow.h"
#include "zelgame/peakCompetition/PeakCompetitionController.h"
#include "zelgame/peakCompetition/model/PeakCompetitionModel.h"

void definePeakCompetitionModule(ModuleRow& row) {
    row.controller<PeakCompetitionController>();
}
