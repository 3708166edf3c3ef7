// The controller of the scripted story scenes.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class DramaModel;

class DramaController : public Controller<DramaController, DramaModel> {
public:
    bool isInDrama() const { return notYetBuilt(false); }
    bool isDramaDisabled() const { return notYetBuilt(false); }
};
