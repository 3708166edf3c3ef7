// The controller of fighting between players.
#pragma once

#include "core/mvc/BaseController.h"

class PlayerPVPController : public Controller<PlayerPVPController> {
public:
    /// A PK mode of GameConsts. The new mode comes back among the main player's attributes.
    void reqPlayerChangePkmode(int mode);
};
