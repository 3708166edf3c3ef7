// What the battle reads of skills, and where slots stand on the fight area.
#pragma once

#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"

struct SkillRow;

namespace PetFightUtil {

/// Empty for 0 or an id without a row.
Ptr<const SkillRow> buildSkill(int skillId);
/// The first of its effects, or 0.
int skillEffectOf(Ptr<const SkillRow> skill);

bool isFormationSkill(Ptr<const SkillRow> skill);
bool isTalentSkill(Ptr<const SkillRow> skill);
bool isNormalSkill(Ptr<const SkillRow> skill);
bool isMeleeAttack(Ptr<const SkillRow> skill);
bool isRangeAttack(Ptr<const SkillRow> skill);

/// A slot outside 0 to 8 stands at slot 0.
engine::Vec2 getPos(int slot, PetFightConst::CampType camp);
/// Where a dashing attacker stands to hit the fighter of that slot: in front of it, on the side of its enemies.
engine::Vec2 getAttackPos(int slot, PetFightConst::CampType camp);

}  // namespace PetFightUtil
