// How far the main player's skills reach.
#pragma once

#include "core/mvc/BaseController.h"

class SceneModel;

class FightSkillController : public SubController<FightSkillController, SceneModel> {
public:
    /// In pixels; 0 for an unknown skill.
    static double getSkillRange(int skillId);
};
