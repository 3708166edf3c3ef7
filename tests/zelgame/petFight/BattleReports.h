// Small battle reports for the tests of the battle player and of the modes that replay through it.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "protocol/PetBattleRecords.h"
#include "support/SampleCompanions.h"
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
/// How long the after-images that the fighters leave on their walk onto the field take to fade once they stand.
constexpr std::chrono::milliseconds AFTER_IMAGES_FADE{600};

/// The sample companion's name that a fighter of this id bears.
inline std::string nameOf(int id) {
    return SampleCompanions::companion(id).name;
}

inline BattleMember pet(int id, int pos, std::int64_t hp = 1000, std::int64_t hpMax = 1000) {
    return {.id = id,
            .type = PetFightConst::ObjectType::Pet,
            .pet_tid = 101,
            .hp_init = hp,
            .hp_max = hpMax,
            .pos = pos,
            .name = nameOf(id),
            .dress = SampleCompanions::companion(id).dress,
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
            .attack_camp = {.player_name = "江青崖", .formation = 1, .members = {pet(1, 4)}},
            .defend_camp = {.player_name = "苏晚晴", .formation = 1, .members = {pet(2, 4)}},
            .action_list = std::move(actions)};
}

/// A duel with two more pets on either side, as a whole line-up fights.
inline PetBattleReport skirmish(std::vector<BattleAction> actions, int result = 1) {
    PetBattleReport report = duel(std::move(actions), result);
    report.attack_camp.members.push_back(pet(3, 2));
    report.attack_camp.members.push_back(pet(5, 6));
    report.defend_camp.members.push_back(pet(4, 2));
    report.defend_camp.members.push_back(pet(6, 6));
    return report;
}

}  // namespace BattleReports
