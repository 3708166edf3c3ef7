// The state of the world that the player is in.
#pragma once

#include "core/mvc/BaseModel.h"

class SceneModel : public BaseModel {
public:
};
