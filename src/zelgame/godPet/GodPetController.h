// The controller of the god pets.
#pragma once

#include <optional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class GodPetModel;

class GodPetController : public Controller<GodPetController, GodPetModel> {
public:
    void openDevByItemId(std::optional<int> /*itemTid*/) { notYetBuilt(); }
};
