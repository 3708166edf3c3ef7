// The controller of the character window and what it shows.
#pragma once

#include "core/mvc/BaseController.h"

class CharacterModel;

class CharacterController : public Controller<CharacterController, CharacterModel> {
public:
};
