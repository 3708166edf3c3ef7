// The controller of the seven-day celebration.
#pragma once

#include "core/mvc/BaseController.h"

class SevenDaysCelebrateModel;

class SevenDaysCelebrateController : public Controller<SevenDaysCelebrateController, SevenDaysCelebrateModel> {
public:
};
