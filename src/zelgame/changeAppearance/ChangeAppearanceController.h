// The controller of the appearance figures.
#pragma once

#include "core/mvc/BaseController.h"

class ChangeAppearanceModel;

class ChangeAppearanceController : public Controller<ChangeAppearanceController, ChangeAppearanceModel> {
public:
};
