// The controller of the dice board.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class DiceTreasureHuntModel;

class DiceTreasureHuntController : public Controller<DiceTreasureHuntController, DiceTreasureHuntModel> {
public:
    bool isFunctionOpen(bool /*tellsWhy*/ = false) const { return notYetBuilt(false); }
};
