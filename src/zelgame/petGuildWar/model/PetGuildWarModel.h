// The state of the guilds' pet war.
#pragma once

#include "core/mvc/BaseModel.h"

class PetGuildWarModel : public BaseModel {
public:
};
