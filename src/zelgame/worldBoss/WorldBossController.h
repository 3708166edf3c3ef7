// The controller of the world boss.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class WorldBossModel;

class WorldBossController : public Controller<WorldBossController, WorldBossModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
