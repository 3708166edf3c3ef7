// The state of the holy shields.
#pragma once

#include "core/mvc/BaseModel.h"

class HolyShieldModel : public BaseModel {
public:
};
