#include "zelgame/petFight/model/PetFightModel.h"

#include "zelgame/scene/model/consts/BattleConsts.h"

namespace {

bool addsHealth(int hurtType) {
    return hurtType == BattleConsts::BATTLE_HURT_TYPE_SUCK || hurtType == BattleConsts::BATTLE_HURT_TYPE_TREAT;
}

}  // namespace

std::map<int, std::int64_t> PetFightModel::getBattleInfoResult() const {
    std::map<int, std::int64_t> health;
    if (!_report) return health;
    for (const BattleCamp* camp : {&_report->attack_camp, &_report->defend_camp}) {
        for (const BattleMember& member : camp->members) health[member.id] = member.hp_init;
    }
    for (const BattleAction& action : _report->action_list) {
        for (const BattleHurt& hurt : action.hurt_list) {
            const auto found = health.find(hurt.target_id);
            if (found == health.end()) continue;
            found->second += addsHealth(hurt.type) ? hurt.value : -hurt.value;
        }
    }
    return health;
}
