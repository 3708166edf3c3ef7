// The controller of mounts and wings.
#pragma once

#include "core/mvc/BaseController.h"

class MountModel;

class MountController : public Controller<MountController, MountModel> {
public:
};
