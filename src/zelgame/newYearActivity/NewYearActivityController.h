// The controller of the festival activities.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class NewYearActivityModel;

class NewYearActivityController : public Controller<NewYearActivityController, NewYearActivityModel> {
public:
    bool getNewYearBtnIsShow() const { return notYetBuilt(false); }
};
