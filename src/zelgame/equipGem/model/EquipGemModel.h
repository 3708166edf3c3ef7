// The state of the gem sockets of equipment.
#pragma once

#include "core/mvc/BaseModel.h"

class EquipGemModel : public BaseModel {
public:
};
