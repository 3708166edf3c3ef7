// The controller of the expeditions.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class ExploreModel;

class ExploreController : public Controller<ExploreController, ExploreModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
