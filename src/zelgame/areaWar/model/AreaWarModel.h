// The state of the guilds' territory war.
#pragma once

#include "core/mvc/BaseModel.h"

class AreaWarModel : public BaseModel {
public:
};
