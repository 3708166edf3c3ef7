// The controller of the guilds' territory war.
#pragma once

#include "core/mvc/BaseController.h"

class AreaWarModel;

class AreaWarController : public Controller<AreaWarController, AreaWarModel> {
public:
};
