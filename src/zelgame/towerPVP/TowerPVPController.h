// The controller of the tower competition.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class TowerPVPModel;

class TowerPVPController : public Controller<TowerPVPController, TowerPVPModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
