// The state of the gem sockets of equipment.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class EquipGemModel : public BaseModel {
public:
    bool getSysHasRedPt() const { return notYetBuilt(false); }
    /// The first worn slot with a socket that this gem would improve; 0 for none.
    int getOneGemCanInlayBetter(int /*gemTid*/) const { return notYetBuilt(0); }
};
