// The controller of the guilds' pet war.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PetGuildWarModel;

class PetGuildWarController : public Controller<PetGuildWarController, PetGuildWarModel> {
public:
    void openEnter() override { tryOpenEnter(); }
    /// Whether the window opened: a caller may close itself then.
    bool tryOpenEnter() { return notYetBuilt(false); }
};
