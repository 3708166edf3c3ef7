// The controller of the connection to the game server.
#pragma once

#include "core/mvc/BaseController.h"

class MainController : public Controller<MainController> {
public:
};
