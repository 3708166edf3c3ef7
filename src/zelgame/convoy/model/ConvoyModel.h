// The state of the escort event.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class ConvoyModel : public BaseModel {
public:
    bool getIsConvoyState() const { return notYetBuilt(false); }
    bool getIsNormalState() const { return notYetBuilt(true); }
    /// The player protects another player's escort.
    bool getIsProtectState() const { return notYetBuilt(false); }
};
