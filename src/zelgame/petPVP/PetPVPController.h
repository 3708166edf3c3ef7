// The controller of the pet arena.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class PetPVPModel;

class PetPVPController : public Controller<PetPVPController, PetPVPModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
