// The controller of the way from the login screen into the game.
#pragma once

#include "core/mvc/BaseController.h"

class LoginModel;

class LoginController : public Controller<LoginController, LoginModel> {
public:
};
