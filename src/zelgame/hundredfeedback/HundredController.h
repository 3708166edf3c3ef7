// The controller of the paid fund.
#pragma once

#include "core/mvc/BaseController.h"

class HundredModel;

class HundredController : public Controller<HundredController, HundredModel> {
public:
};
