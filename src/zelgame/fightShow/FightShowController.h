// The controller of the popup that shows a change of combat power.
#pragma once

#include "core/mvc/BaseController.h"

class FightShowController : public Controller<FightShowController> {
public:
};
