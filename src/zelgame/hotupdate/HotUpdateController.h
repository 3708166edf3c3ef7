// The controller of the update check at the start.
#pragma once

#include "core/mvc/BaseController.h"

class HotUpdateController : public Controller<HotUpdateController> {
public:
};
