// The controller of the pets' spell array.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PetTacticalModel;
struct SC_SPELL_ARRAY_UP_LV_RETURN;

class PetTacticalController : public Controller<PetTacticalController, PetTacticalModel> {
public:
    void openPetTacticalUpLvlView() { notYetBuilt(); }
    void onSCSpellArrayUpLvReturn(const SC_SPELL_ARRAY_UP_LV_RETURN&) { notYetBuilt(); }
    bool isShowSpellRed() { return notYetBuilt(false); }
};
