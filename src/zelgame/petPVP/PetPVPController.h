// The controller of the pet arena.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PetPVPModel;

class PetPVPController : public Controller<PetPVPController, PetPVPModel> {
public:
    void openEnter() override { notYetBuilt(); }
    /// The open arena window fights its guide fight.
    void guideFight() { notYetBuilt(); }
    /// The arena has an award to collect.
    bool isCanGetAward() const { return notYetBuilt(false); }
};
