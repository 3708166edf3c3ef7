// The controller of changing the character's sex.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class ChangeSexModel;
struct SC_CHANGE_SEX;

class ChangeSexController : public Controller<ChangeSexController, ChangeSexModel> {
public:
    void onSCChangeSex(const SC_CHANGE_SEX&) { notYetBuilt(); }
};
