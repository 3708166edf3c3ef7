// The state of the player's settings.
#pragma once

#include "core/mvc/BaseModel.h"

class SettingModel : public BaseModel {
public:
};
