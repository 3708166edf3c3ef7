// The controller of the dreamland boss.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class PetDreamlandModel;

class PetDreamlandController : public Controller<PetDreamlandController, PetDreamlandModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
