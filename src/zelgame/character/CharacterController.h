// The controller of the character window and what it shows.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class CharacterModel;

class CharacterController : public Controller<CharacterController, CharacterModel> {
public:
    void openSubView(int /*tab*/) { notYetBuilt(); }
    void openNatureView(int /*equipSlot*/) { notYetBuilt(); }
};
