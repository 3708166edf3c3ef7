// The state of the pet dungeon.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class PetDungeonModel : public BaseModel {
public:
    bool getNoTipFightShow() const { return notYetBuilt(false); }
    int getTopStage() const { return notYetBuilt(1); }
    bool isAutoFighting() const { return notYetBuilt(false); }
    int getFightState() const { return notYetBuilt(0); }
};
