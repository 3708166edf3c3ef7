/*
 * Tells whether a skill reaches a target from where the pet stands, turning the skill's distance
 * in cells into pixels; without a row the distance is 0.
 */
#include "zelgame/scene/components/pet_states/PetState.h"

#include "core/utils/Math.h"
#include "schema/skill.h"
#include "zelgame/scene/model/consts/BattleConsts.h"
#include "zelgame/scene/scene_objects/BasePetSo.h"

double PetState::getSkillReach(int skillId) {
    const auto skill = ConfigManager::getSkill(skillId);
    return skill ? skill->dis * BattleConsts::GRID_LENGTH : 0;
}

bool PetState::isInReach(const ActorSo& target, int skillId) const {
    return Math::isInCircle(_so.getPosition(), target.getPosition(), getSkillReach(skillId), target.getVolume());
}
