// The state of the way from the login screen into the game.
#pragma once

#include "core/mvc/BaseModel.h"

class LoginModel : public BaseModel {
public:
};
