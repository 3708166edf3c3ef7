// The controller of the pets' awakening dungeon.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PetAwakenDupModel;

class PetAwakenDupController : public Controller<PetAwakenDupController, PetAwakenDupModel> {
public:
    bool isCanChallenge() const { return notYetBuilt(false); }
    bool isEliteRed() const { return notYetBuilt(false); }
};
