// The state of the world boss.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class WorldBossModel : public BaseModel {
public:
    int getDieCount() const { return notYetBuilt(0); }
};
