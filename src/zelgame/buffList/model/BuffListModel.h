// The state of the list of the player's buffs.
#pragma once

#include "core/mvc/BaseModel.h"

class BuffListModel : public BaseModel {
public:
};
