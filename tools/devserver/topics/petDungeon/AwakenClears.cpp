/*
 * Judges an awakening fight from its report alone, by replaying the hurts on the attack camp to
 * learn who still stands and with how much life. The stage's row names the kind of condition, and
 * the data file read at construction gives the number to compare with.
 */
#include "devserver/topics/petDungeon/AwakenClears.h"

#include <nlohmann/json.hpp>

#include "devserver/server/DataFiles.h"
#include "schema/pet_dungeon.h"
#include "zelgame/scene/model/consts/BattleConsts.h"

namespace dev {
namespace {

// WIN has no case of its own in judge: it takes the default, as does any value not listed here.
enum Condition { WIN = 0, SURVIVORS_AT_LEAST = 1, ROUNDS_AT_MOST = 2, NONE_FALLEN = 3 };
constexpr int FIGHT_WON = 1;
/// The whole of the camp's life, as the failure window reads a share of it.
constexpr std::int64_t WHOLE_LIFE = 10000;

struct Standing {
    int survivors = 0;
    std::int64_t life = 0;
    std::int64_t most = 0;
    bool anyFallen = false;
};

/// The attack camp at the fight's end, from the health its hurts leave; a substitute that never came on stands.
Standing standingOf(const PetBattleReport& report) {
    std::map<int, std::int64_t> health;
    Standing standing;
    for (const auto* group : {&report.attack_camp.members, &report.attack_camp.substitutes}) {
        for (const BattleMember& member : *group) {
            // Life starts from what the pet brought into the fight, but the share is measured
            // against its maximum, so a pet that came in wounded lowers the share even if nobody
            // hits it.
            health[member.id] = member.hp_init;
            standing.most += member.hp_max;
        }
    }
    for (const BattleAction& action : report.action_list) {
        for (const BattleHurt& hurt : action.hurt_list) {
            const auto found = health.find(hurt.target_id);
            // Targets outside the attack camp are skipped, so damage to the enemy does not count.
            if (found == health.end()) continue;
            const bool heals =
                hurt.type == BattleConsts::BATTLE_HURT_TYPE_TREAT || hurt.type == BattleConsts::BATTLE_HURT_TYPE_SUCK;
            found->second += heals ? hurt.value : -hurt.value;
        }
    }
    for (const auto& [id, hp] : health) {
        if (hp > 0) {
            ++standing.survivors;
            standing.life += hp;
        } else {
            standing.anyFallen = true;
        }
    }
    return standing;
}

// The last action carries the highest round reached; a report without actions counts as 0 rounds.
int roundsOf(const PetBattleReport& report) {
    return report.action_list.empty() ? 0 : report.action_list.back().round;
}

}  // namespace

AwakenClears::AwakenClears() {
    const auto data = readDataFile("awaken_clear_conditions.json");
    // A stage entry that lacks a key or holds another type throws while the topic is being built,
    // not during a fight.
    for (const auto& stage : data.at("stages")) _asked[stage.at("id").get<int>()] = stage.at("asked").get<int>();
}

AwakenClears::Outcome AwakenClears::judge(const PetAwakeNormalRow& row, const PetBattleReport& report) const {
    const bool won = report.result == FIGHT_WON;
    const auto asked = _asked.find(row.id);
    // A stage without an entry asks for 0, so a won fight always meets a survivor condition there.
    const int value = asked != _asked.end() ? asked->second : 0;
    const Standing standing = standingOf(report);
    switch (row.clearance_condition) {
        case SURVIVORS_AT_LEAST: return {won && standing.survivors >= value, standing.survivors};
        case ROUNDS_AT_MOST: return {won && roundsOf(report) <= value, roundsOf(report)};
        case NONE_FALLEN: {
            // Multiplied before dividing, because whole-number division would otherwise give 0 for
            // any share below one: 300 life of 1200 gives 2500, a quarter. A camp without life
            // gives 0 and avoids dividing by zero.
            const auto share = standing.most > 0 ? standing.life * WHOLE_LIFE / standing.most : 0;
            return {won && !standing.anyFallen, static_cast<int>(share)};
        }
        default: return {won, roundsOf(report)};
    }
}

}  // namespace dev
