// The controller of the services around items.
#pragma once

#include "core/mvc/BaseController.h"

class PropsModel;

class PropsController : public Controller<PropsController, PropsModel> {
public:
};
