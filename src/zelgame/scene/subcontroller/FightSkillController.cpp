/*
 * Turns a skill's configured radius from grid cells into pixels by multiplying with the grid
 * length.
 */
#include "zelgame/scene/subcontroller/FightSkillController.h"

#include "schema/skill.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

double FightSkillController::getSkillRange(int skillId) {
    const auto skill = ConfigManager::getSkill(skillId);
    return skill ? skill->radius * BattleConsts::GRID_LENGTH : 0;
}
