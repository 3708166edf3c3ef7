// The controller of the dreamland boss.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PetDreamlandModel;

class PetDreamlandController : public Controller<PetDreamlandController, PetDreamlandModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
