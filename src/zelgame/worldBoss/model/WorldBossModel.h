// The state of the world boss.
#pragma once

#include "core/mvc/BaseModel.h"

class WorldBossModel : public BaseModel {
public:
};
