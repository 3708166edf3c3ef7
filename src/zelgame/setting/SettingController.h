// The controller of the player's settings.
#pragma once

#include "core/mvc/BaseController.h"

class SettingModel;

class SettingController : public Controller<SettingController, SettingModel> {
public:
};
