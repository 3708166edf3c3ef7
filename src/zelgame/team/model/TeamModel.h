// The state of the player's team.
#pragma once

#include "core/mvc/BaseModel.h"

class TeamModel : public BaseModel {
public:
};
