// The controller of changing the character's sex.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class ChangeSexModel;
struct SC_CHANGE_SEX;

class ChangeSexController : public Controller<ChangeSexController, ChangeSexModel> {
public:
    void onSCChangeSex(const SC_CHANGE_SEX&) { notYetBuilt(); }
};
