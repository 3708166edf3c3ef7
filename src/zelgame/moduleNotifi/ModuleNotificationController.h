// The controller of the list of what the player could improve.
#pragma once

#include "core/mvc/BaseController.h"

class ModuleNotificationModel;

class ModuleNotificationController : public Controller<ModuleNotificationController, ModuleNotificationModel> {
public:
};
