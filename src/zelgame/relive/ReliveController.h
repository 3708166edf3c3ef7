// The controller of reviving after a death.
#pragma once

#include "core/mvc/BaseController.h"

class ReliveController : public Controller<ReliveController> {
public:
};
