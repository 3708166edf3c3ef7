// The controller of the dice board.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class DiceTreasureHuntModel;

class DiceTreasureHuntController : public Controller<DiceTreasureHuntController, DiceTreasureHuntModel> {
public:
    bool isFunctionOpen(bool /*tellsWhy*/ = false) const { return notYetBuilt(false); }
};
