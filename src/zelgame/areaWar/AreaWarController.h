// The controller of the guilds' territory war.
#pragma once

#include <string>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class AreaWarModel;

class AreaWarController : public Controller<AreaWarController, AreaWarModel> {
public:
    void openEnter() override { notYetBuilt(); }
    int getMainPlayerCamp() const { return notYetBuilt(1); }
    bool isTankState() const { return notYetBuilt(false); }
    bool isBuildCanAttack(const std::string& /*monsterId*/) const { return notYetBuilt(true); }
    void offTank() { notYetBuilt(); }
    /// Whether a territory gift waits to be claimed.
    bool isCanGetWelfare() const { return notYetBuilt(false); }
};
