// The controller of the main player's skills and their cooldowns.
#pragma once

#include "core/mvc/BaseController.h"

class SkillModel;

class SkillController : public Controller<SkillController, SkillModel> {
public:
};
