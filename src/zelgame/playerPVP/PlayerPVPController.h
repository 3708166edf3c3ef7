// The controller of fighting between players.
#pragma once

#include "core/mvc/BaseController.h"

class PlayerPVPController : public Controller<PlayerPVPController> {
public:
};
