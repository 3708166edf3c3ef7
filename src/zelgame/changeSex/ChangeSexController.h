// The controller of changing the character's sex.
#pragma once

#include "core/mvc/BaseController.h"

class ChangeSexModel;

class ChangeSexController : public Controller<ChangeSexController, ChangeSexModel> {
public:
};
