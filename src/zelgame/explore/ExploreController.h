// The controller of the expeditions.
#pragma once

#include "core/mvc/BaseController.h"

class ExploreModel;

class ExploreController : public Controller<ExploreController, ExploreModel> {
public:
};
