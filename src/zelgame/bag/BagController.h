// The controller of the bag, the warehouse and the worn equipment.
#pragma once

#include "core/mvc/BaseController.h"

class BagModel;

class BagController : public Controller<BagController, BagModel> {
public:
};
