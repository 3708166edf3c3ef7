// The state of which functions of the game the player has unlocked.
#pragma once

#include "core/mvc/BaseModel.h"

class FuncOpenModel : public BaseModel {
public:
};
