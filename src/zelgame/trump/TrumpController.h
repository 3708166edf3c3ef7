// The controller of the player's treasure.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class TrumpModel;

class TrumpController : public Controller<TrumpController, TrumpModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
