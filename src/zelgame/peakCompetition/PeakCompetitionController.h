// The controller of the peak competition.
#pragma once

#include "core/mvc/BaseController.h"

class PeakCompetitionModel;

class PeakCompetitionController : public Controller<PeakCompetitionController, PeakCompetitionModel> {
public:
};
