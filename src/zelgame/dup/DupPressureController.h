// The controller of the pressure dungeon, whose stages raise the player's fame.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class DupPressureController : public SubController<DupPressureController> {
public:
    int getPassDupIndex() const { return notYetBuilt(0); }
    void openFameView() { notYetBuilt(); }
};
