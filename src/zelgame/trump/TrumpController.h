// The controller of the player's treasure.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class TrumpModel;

class TrumpController : public Controller<TrumpController, TrumpModel> {
public:
    void openEnter() override { notYetBuilt(); }
    void closeEnter() { notYetBuilt(); }
};
