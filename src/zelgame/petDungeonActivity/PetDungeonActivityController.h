// The controller of the pet boss activity.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PetDungeonActivityModel;

class PetDungeonActivityController : public Controller<PetDungeonActivityController, PetDungeonActivityModel> {
public:
    void openEnter() override { notYetBuilt(); }
    bool checkSweepState() const { return notYetBuilt(false); }
    bool checkFightState() const { return notYetBuilt(false); }
    /// Fights the current stage, at most once a second.
    void requestFight() { notYetBuilt(); }
};
