// The controller of the pets' awakening dungeon.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PetAwakenDupModel;

class PetAwakenDupController : public Controller<PetAwakenDupController, PetAwakenDupModel> {
public:
    bool isCanChanllenge() const { return notYetBuilt(false); }
    bool isShowEliteRedDot() const { return notYetBuilt(false); }
    /// Fights a stage.
    void csChallenge(int /*stageId*/) { notYetBuilt(); }
};
