// The controller of the scene map and the world map.
#pragma once

#include "core/mvc/BaseController.h"

class MiniMapModel;

class MiniMapController : public Controller<MiniMapController, MiniMapModel> {
public:
};
