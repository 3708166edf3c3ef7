// The state of the main player's skills and their cooldowns.
#pragma once

#include "core/mvc/BaseModel.h"

class SkillModel : public BaseModel {
public:
};
