// The controller of the escort event.
#pragma once

#include "core/mvc/BaseController.h"

class ConvoyModel;

class ConvoyController : public Controller<ConvoyController, ConvoyModel> {
public:
};
