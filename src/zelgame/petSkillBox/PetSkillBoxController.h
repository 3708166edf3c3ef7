// The controller of the pet skill boxes.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class PetSkillBoxModel;

class PetSkillBoxController : public Controller<PetSkillBoxController, PetSkillBoxModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
