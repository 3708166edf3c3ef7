/*
 * Keeps a trimmed copy of one battle report and sums its hurts into the health that the starters
 * end with, without replaying anything. The sum reads the trimmed copy, so it counts the same
 * hurts that the caller of setBattleInfo gets to play. Before the first report it is an empty map.
 */
#include "zelgame/petFight/model/PetFightModel.h"

#include <string_view>
#include <vector>

#include "platform/base/Log.h"
#include "zelgame/petFight/model/constData/PetFightConst.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

namespace {

// Drops the tail and logs it; a list exactly at the limit stays whole.
template <class T>
void cut(std::vector<T>& list, std::size_t most, std::string_view what) {
    if (list.size() <= most) return;
    log_warn("a battle report lists {} {}, of which the first {} are played", list.size(), what, most);
    list.resize(most);
}

void cutCamp(BattleCamp& camp) {
    cut(camp.members, PetFightConst::SLOTS, "members of a camp");
    cut(camp.substitutes, PetFightModel::MOST_LISTED, "substitutes of a camp");
}

void cutAction(BattleAction& action) {
    cut(action.hurt_list, PetFightModel::MOST_LISTED, "hurts of an action");
    for (BattleHurt& hurt : action.hurt_list) cut(hurt.buffs, PetFightModel::MOST_LISTED, "buffs of a hurt");
    cut(action.entrance_member, PetFightModel::MOST_LISTED, "entrants of an action");
    cut(action.timeout_buff, PetFightModel::MOST_LISTED, "ending buffs of an action");
}

bool addsHealth(int hurtType) {
    return hurtType == BattleConsts::BATTLE_HURT_TYPE_SUCK || hurtType == BattleConsts::BATTLE_HURT_TYPE_TREAT;
}

}  // namespace

// The reference lasts until the next call, whose emplace destroys the report it points to.
const PetBattleReport& PetFightModel::setBattleInfo(const PetBattleReport& report) {
    PetBattleReport& kept = _report.emplace(report);
    cutCamp(kept.attack_camp);
    cutCamp(kept.defend_camp);
    for (BattleAction& action : kept.action_list) cutAction(action);
    return kept;
}

// A starter with 500 health that takes a hurt of 120 and a treatment of 50 ends at 430.
std::map<int, std::int64_t> PetFightModel::getBattleInfoResult() const {
    std::map<int, std::int64_t> health;
    if (!_report) return health;
    for (const BattleCamp* camp : {&_report->attack_camp, &_report->defend_camp}) {
        for (const BattleMember& member : camp->members) health[member.id] = member.hp_init;
    }
    for (const BattleAction& action : _report->action_list) {
        for (const BattleHurt& hurt : action.hurt_list) {
            const auto found = health.find(hurt.target_id);
            // Substitutes have no entry, so hurts that name them are passed over instead of adding
            // one.
            if (found == health.end()) continue;
            found->second += addsHealth(hurt.type) ? hurt.value : -hurt.value;
        }
    }
    return health;
}
