// The state of the scene map and the world map.
#pragma once

#include "core/mvc/BaseModel.h"

class MiniMapModel : public BaseModel {
public:
};
