// The controller of the seven-day celebration.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class SevenDaysCelebrateModel;

class SevenDaysCelebrateController : public Controller<SevenDaysCelebrateController, SevenDaysCelebrateModel> {
public:
    void openSevenDaysCelebrateView(std::optional<int> /*itemTid*/) { notYetBuilt(); }
};
