// The state of the overlay of the running game.
#pragma once

#include "core/mvc/BaseModel.h"

class HudModel : public BaseModel {
public:
};
