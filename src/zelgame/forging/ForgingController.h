// The controller of strengthening, composing and making equipment.
#pragma once

#include "core/mvc/BaseController.h"

class ForgingModel;

class ForgingController : public Controller<ForgingController, ForgingModel> {
public:
};
