// The controller of the escort event.
#pragma once

#include <functional>

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class ConvoyModel;

class ConvoyController : public Controller<ConvoyController, ConvoyModel> {
public:
    void goToFindBeginNpc_withArrow() { notYetBuilt(); }
    /// Sets the player off to the escort's first NPC; `onSetOff` runs once the walk has begun.
    void goToFindBeginNpc(std::function<void()> /*onSetOff*/ = {}) { notYetBuilt(); }
    bool isInConvoying() const { return notYetBuilt(false); }
    /// The player has escort runs left today.
    bool isConvoyTimesLeft() const { return notYetBuilt(false); }
    void setTipTag(bool) { notYetBuilt(); }
};
