// The controller of the guilds' pet war.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class PetGuildWarModel;

class PetGuildWarController : public Controller<PetGuildWarController, PetGuildWarModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
