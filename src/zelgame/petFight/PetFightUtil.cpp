/*
 * Answers what the battle asks of a skill row by its genre and distance, and turns a slot and a
 * camp into a place on the fight area. The skill questions accept an empty row and answer false or
 * 0 for it, so a failed lookup can be passed straight on.
 */
#include "zelgame/petFight/PetFightUtil.h"

#include "core/managers/ConfigManager.h"
#include "schema/skill.h"

namespace PetFightUtil {
namespace {

/// How far in front of its target a dashing attacker stops.
constexpr float ATTACK_STAND_OFF = 100;

bool hasGenre(Ptr<const SkillRow> skill, int genre) {
    return skill && skill->genre == genre;
}

// The distance counts for normal skills alone: a talent with distance 3 is not melee.
bool isNormalAt(Ptr<const SkillRow> skill, int distance) {
    return isNormalSkill(skill) && skill->dis == distance;
}

}  // namespace

Ptr<const SkillRow> buildSkill(int skillId) {
    if (skillId <= 0) return nullptr;
    return conf(table::skill).find(skillId);
}

int skillEffectOf(Ptr<const SkillRow> skill) {
    return skill && !skill->effect.empty() ? skill->effect.front() : 0;
}

bool isFormationSkill(Ptr<const SkillRow> skill) {
    return hasGenre(skill, PetFightConst::SkillType::Formation);
}

bool isTalentSkill(Ptr<const SkillRow> skill) {
    return hasGenre(skill, PetFightConst::SkillType::Talent);
}

bool isNormalSkill(Ptr<const SkillRow> skill) {
    return hasGenre(skill, PetFightConst::SkillType::Normal);
}

bool isMeleeAttack(Ptr<const SkillRow> skill) {
    return isNormalAt(skill, PetFightConst::AttackType::Melee);
}

bool isRangeAttack(Ptr<const SkillRow> skill) {
    return isNormalAt(skill, PetFightConst::AttackType::Range);
}

engine::Vec2 getPos(int slot, PetFightConst::CampType camp) {
    const auto& slots = camp == PetFightConst::CampType::Attacker ? PetFightConst::AttackPos : PetFightConst::DefendPos;
    return slot >= 0 && slot < PetFightConst::SLOTS ? slots.at(slot) : slots.front();
}

// The stand-off points towards the middle: attacker slot 0 at x 440 gives 540, defender slot 0 at
// x 840 gives 740.
engine::Vec2 getAttackPos(int slot, PetFightConst::CampType camp) {
    const float side = camp == PetFightConst::CampType::Attacker ? ATTACK_STAND_OFF : -ATTACK_STAND_OFF;
    return getPos(slot, camp) + engine::Vec2(side, 0);
}

}  // namespace PetFightUtil
