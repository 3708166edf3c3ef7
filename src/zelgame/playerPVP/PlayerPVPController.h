// The controller of fighting between players.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PlayerPVPController : public Controller<PlayerPVPController> {
public:
    void reqPlayerChangePkmode(int /*mode*/) { notYetBuilt(); }
};
