// The controller of the four-day celebration.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class FourDaysCelebrationModel;

class FourDaysCelebrationController : public Controller<FourDaysCelebrationController, FourDaysCelebrationModel> {
public:
    void openEnter(int /*loop*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
};
