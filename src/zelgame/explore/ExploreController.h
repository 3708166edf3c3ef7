// The controller of the expeditions.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class ExploreModel;

class ExploreController : public Controller<ExploreController, ExploreModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
