// The controller of the pet skill boxes.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PetSkillBoxModel;

class PetSkillBoxController : public Controller<PetSkillBoxController, PetSkillBoxModel> {
public:
    void openStoneShopView() { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
};
