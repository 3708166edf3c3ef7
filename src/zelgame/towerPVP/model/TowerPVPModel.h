// The state of the tower competition.
#pragma once

#include "core/mvc/BaseModel.h"

class TowerPVPModel : public BaseModel {
public:
};
