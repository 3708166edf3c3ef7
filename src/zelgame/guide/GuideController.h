// The controller of the tutorial.
#pragma once

#include "core/mvc/BaseController.h"

class GuideModel;

class GuideController : public Controller<GuideController, GuideModel> {
public:
};
