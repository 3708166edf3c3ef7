// The controller of the world that the player is in.
#pragma once

#include "platform/base/NotYetBuilt.h"
#include "core/mvc/BaseController.h"

class SceneModel;

class SceneController : public Controller<SceneController, SceneModel> {
public:
    void sendMapReturn() { notYetBuilt(); }
};
