// The controller of the tower competition.
#pragma once

#include "core/mvc/BaseController.h"

class TowerPVPModel;

class TowerPVPController : public Controller<TowerPVPController, TowerPVPModel> {
public:
};
