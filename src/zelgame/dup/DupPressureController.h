// The controller of the pressure dungeon, whose stages raise the player's fame.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "zelgame/dup/subcontroller/DupBaseController.h"

class DupPressureController : public SubController<DupPressureController, DupModel, DupBaseController> {
public:
    int getPassDupIndex() const { return notYetBuilt(0); }
    void openFameView() { notYetBuilt(); }
};
