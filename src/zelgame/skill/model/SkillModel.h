// The state of the main player's skills and their cooldowns.
#pragma once

#include "core/mvc/BaseModel.h"
#include "platform/base/NotYetBuilt.h"

class SkillModel : public BaseModel {
public:
    int getSkillIdByPos(int /*slot*/) const { return notYetBuilt(0); }
    bool getHasSkill(int /*skillId*/) const { return notYetBuilt(false); }
};
