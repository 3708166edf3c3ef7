// The controller of the four-day celebration.
#pragma once

#include "core/mvc/BaseController.h"

class FourDaysCelebrationModel;

class FourDaysCelebrationController : public Controller<FourDaysCelebrationController, FourDaysCelebrationModel> {
public:
};
