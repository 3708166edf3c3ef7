// The controller of the escort event.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class ConvoyModel;

class ConvoyController : public Controller<ConvoyController, ConvoyModel> {
public:
    void goToFindBeginNpc_withArrow() { notYetBuilt(); }
    bool isInConvoying() const { return notYetBuilt(false); }
    /// The player has escort runs left today.
    bool isConvoyTimesLeft() const { return notYetBuilt(false); }
    void setTipTag(bool) { notYetBuilt(); }
};
