// The controller of the festival activities.
#pragma once

#include "core/mvc/BaseController.h"

class NewYearActivityModel;

class NewYearActivityController : public Controller<NewYearActivityController, NewYearActivityModel> {
public:
};
