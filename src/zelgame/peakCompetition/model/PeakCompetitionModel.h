// The state of the peak competition.
#pragma once

#include "core/mvc/BaseModel.h"

class PeakCompetitionModel : public BaseModel {
public:
};
