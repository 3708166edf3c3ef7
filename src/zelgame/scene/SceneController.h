// The controller of the world that the player is in.
#pragma once

#include "core/mvc/BaseController.h"
#include "platform/base/NotYetBuilt.h"

class SceneModel;

class SceneController : public Controller<SceneController, SceneModel> {
public:
    void sendMapReturn() { notYetBuilt(); }
};
