// Small battle reports for the tests of the battle player and of the modes that replay through it.
#pragma once

#include <string>
#include <vector>

#include "protocol/PetBattleRecords.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

namespace BattleReports {

constexpr int DAMAGE = BattleConsts::BATTLE_HURT_TYPE_NORMAL;
constexpr int HEAL = BattleConsts::BATTLE_HURT_TYPE_TREAT;
constexpr int SUCK = BattleConsts::BATTLE_HURT_TYPE_SUCK;
/// A melee and a ranged normal attack of the sample pets, and a formation skill over a whole camp.
constexpr int MELEE_SKILL = 2001;
constexpr int RANGE_SKILL = 2002;
constexpr int WHOLE_CAMP_SKILL = 9001;

inline BattleMember pet(int id, int pos, std::int64_t hp = 1000, std::int64_t hpMax = 1000) {
    return {.id = id,
            .type = PetFightConst::ObjectType::Pet,
            .pet_tid = 101,
            .hp_init = hp,
            .hp_max = hpMax,
            .pos = pos,
            .name = "青鸾" + std::to_string(id),
            .dress = 4100,
            .color = 3};
}

inline BattleHurt hurt(int target, std::int64_t value, int type = DAMAGE, std::vector<BattleHurtBuff> buffs = {}) {
    return {.type = type, .target_id = target, .value = value, .buffs = std::move(buffs)};
}

inline BattleAction attack(int round, int actor, int skill, std::vector<BattleHurt> hurts) {
    return {.round = round, .actor_id = actor, .skill_id = skill, .hurt_list = std::move(hurts)};
}

/// Pet 1 on slot 4 against pet 2 on slot 4, and the actions.
inline PetBattleReport duel(std::vector<BattleAction> actions, int result = 1) {
    return {.id = 77,
            .result = result,
            .attack_camp = {.player_name = "甲", .formation = 1, .members = {pet(1, 4)}},
            .defend_camp = {.player_name = "乙", .formation = 1, .members = {pet(2, 4)}},
            .action_list = std::move(actions)};
}

}  // namespace BattleReports
