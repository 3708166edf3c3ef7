// The controller of the bonds between pets.
#pragma once

#include "core/mvc/BaseController.h"

class FettersModel;

class FettersController : public Controller<FettersController, FettersModel> {
public:
};
