// The state of the friend lists and the player menu.
#pragma once

#include "core/mvc/BaseModel.h"

class FriendModel : public BaseModel {
public:
};
