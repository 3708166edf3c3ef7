// The controller of the pet dungeon.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PetDungeonModel;

class PetDungeonController : public Controller<PetDungeonController, PetDungeonModel> {
public:
    void openEnter(int /*page*/, std::optional<int> /*stage*/ = {}) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void openAutoView() { notYetBuilt(); }
};
