// The controller of the world that the player is in.
#pragma once

#include "core/mvc/BaseController.h"

class SceneModel;

class SceneController : public Controller<SceneController, SceneModel> {
public:
};
