// The controller of the activity hall.
#pragma once

#include "core/mvc/BaseController.h"

class PlayHallModel;

class PlayHallController : public Controller<PlayHallController, PlayHallModel> {
public:
};
