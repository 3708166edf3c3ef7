// The controller of the player's team.
#pragma once

#include "core/mvc/BaseController.h"

class TeamModel;

class TeamController : public Controller<TeamController, TeamModel> {
public:
};
