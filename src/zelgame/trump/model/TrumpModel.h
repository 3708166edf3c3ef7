// The state of the player's treasure.
#pragma once

#include "core/mvc/BaseModel.h"

class TrumpModel : public BaseModel {
public:
};
