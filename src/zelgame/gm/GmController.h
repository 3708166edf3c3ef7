// The controller of the GM console.
#pragma once

#include "core/mvc/BaseController.h"

class GmModel;

class GmController : public Controller<GmController, GmModel> {
public:
};
