// The controller of the pet boss activity.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class PetDungeonActivityModel;

class PetDungeonActivityController : public Controller<PetDungeonActivityController, PetDungeonActivityModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
