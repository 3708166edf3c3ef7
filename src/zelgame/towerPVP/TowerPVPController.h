// The controller of the tower competition.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class TowerPVPModel;

class TowerPVPController : public Controller<TowerPVPController, TowerPVPModel> {
public:
    void sendAnswerInfo() { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
};
