/*
 * Turns the enemies listed in a stage's row into a camp, with fighters built by BattleCamps in the
 * row's order.
 */
#include "devserver/topics/petDungeon/StageCamps.h"

#include "core/managers/ConfigManager.h"
#include "devserver/topics/petFight/BattleCamps.h"
#include "schema/monster.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev::StageCamps {
namespace {

// Stands in where the monster table has no row, so the enemy still fights, with the figures that
// BattleCamps derives for level 1.
constexpr int UNKNOWN_MONSTER_LEVEL = 1;

}  // namespace

SimCamp of(const std::string& name, int formationId, const std::vector<StageEnemy>& members) {
    SimCamp camp{.playerName = name, .formation = formationId};
    for (const StageEnemy& member : members) {
        if (member.type != PetConst::FormationMemberType::Formation) continue;
        const auto monster = conf(table::monster).find(member.id);
        camp.members.push_back(
            BattleCamps::ofMonster(member.id, member.pos, monster ? monster->level : UNKNOWN_MONSTER_LEVEL));
    }
    return camp;
}

}  // namespace dev::StageCamps
