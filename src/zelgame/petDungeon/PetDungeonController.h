// The controller of the pet dungeon.
#pragma once

#include "core/mvc/BaseController.h"

class PetDungeonModel;

class PetDungeonController : public Controller<PetDungeonController, PetDungeonModel> {
public:
};
