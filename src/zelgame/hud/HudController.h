// The controller of the overlay of the running game.
#pragma once

#include "core/mvc/BaseController.h"

class HudModel;

class HudController : public Controller<HudController, HudModel> {
public:
};
