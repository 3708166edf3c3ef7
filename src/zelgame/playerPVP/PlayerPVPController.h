// The controller of fighting between players.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class PlayerPVPController : public Controller<PlayerPVPController> {
public:
    void reqPlayerChangePkmode(int /*mode*/) { notYetBuilt(); }
};
