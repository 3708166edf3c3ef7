// The state of the player's guild.
#pragma once

#include "core/mvc/BaseModel.h"

class GuildModel : public BaseModel {
public:
};
