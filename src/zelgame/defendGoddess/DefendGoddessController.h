// The controller of the goddess defence event.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class DefendGoddessModel;

class DefendGoddessController : public Controller<DefendGoddessController, DefendGoddessModel> {
public:
    void openEnter() override { notYetBuilt(); }
};
