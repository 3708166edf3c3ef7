// The controller of the extraterritorial field.
#pragma once

#include "core/mvc/BaseController.h"

class ExtraterritorialWarModel;

class ExtraterritorialWarController : public Controller<ExtraterritorialWarController, ExtraterritorialWarModel> {
public:
};
