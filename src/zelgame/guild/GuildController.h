// The controller of the player's guild.
#pragma once

#include "core/mvc/BaseController.h"

class GuildModel;

class GuildController : public Controller<GuildController, GuildModel> {
public:
};
