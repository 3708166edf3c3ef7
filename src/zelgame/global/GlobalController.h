// The controller of the packets about the main player as a whole.
#pragma once

#include "core/mvc/BaseController.h"

class GlobalController : public Controller<GlobalController> {
public:
};
