// The controller of the festival activities.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class NewYearActivityModel;

class NewYearActivityController : public Controller<NewYearActivityController, NewYearActivityModel> {
public:
    bool getNewYearBtnIsShow() const { return notYetBuilt(false); }
    bool isNewYearBeastActivityOpen() const { return notYetBuilt(false); }
};
