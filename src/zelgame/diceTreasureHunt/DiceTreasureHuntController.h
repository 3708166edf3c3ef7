// The controller of the dice board.
#pragma once

#include "core/mvc/BaseController.h"

class DiceTreasureHuntModel;

class DiceTreasureHuntController : public Controller<DiceTreasureHuntController, DiceTreasureHuntModel> {
public:
};
