// The controller of entering, tracing and leaving dungeons.
#pragma once

#include "core/mvc/BaseController.h"

class DupModel;

class DupMainController : public Controller<DupMainController, DupModel> {
public:
};
