// The state of the peak competition.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class PeakCompetitionModel : public BaseModel {
public:
    bool isInMultiCombatForcePKModel() const { return notYetBuilt(false); }
    bool isInMultiCombatAllPKMode() const { return notYetBuilt(false); }
    bool getPlayerPositionVisible() const { return notYetBuilt(false); }
    void setPlayerPositionVisible(bool /*visible*/) { notYetBuilt(); }
    bool getIsPrepareStage() const { return notYetBuilt(false); }
};
