// The controller of the goddess defence event.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class DefendGoddessModel;

class DefendGoddessController : public Controller<DefendGoddessController, DefendGoddessModel> {
public:
    void openEnter() override { notYetBuilt(); }
    bool checkRedDoc() const { return notYetBuilt(false); }
};
