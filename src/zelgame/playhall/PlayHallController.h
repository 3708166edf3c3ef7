// The controller of the activity hall.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class PlayHallModel;

class PlayHallController : public Controller<PlayHallController, PlayHallModel> {
public:
    void openEnter(int /*page*/, int /*activity*/) { notYetBuilt(); }
    void openEnter() override { notYetBuilt(); }
    void closeEnter() { notYetBuilt(); }
};
