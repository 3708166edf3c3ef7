// The controller of the world boss.
#pragma once

#include "core/mvc/BaseController.h"

class WorldBossModel;

class WorldBossController : public Controller<WorldBossController, WorldBossModel> {
public:
    void openEnter() override { tryOpenEnter(); }
    /// Whether the window opened: a caller may close itself then.
    bool tryOpenEnter();
};
