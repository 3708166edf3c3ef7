/*
 * Finds the enemy for the pre-battle window and judges whether the player's formation could be
 * stronger. A formation type picks a reader from a small table, and each reader finds its mode's
 * stage row and turns it into the same enemy structure. The lineup check works on the pet model
 * alone and takes no account of the enemy.
 */
#include "zelgame/petDungeon/model/PetDungeonPrewar.h"

#include <algorithm>
#include <array>

#include "core/managers/ConfigManager.h"
#include "platform/base/Numbers.h"
#include "zelgame/loopactivity/LoopActivityController.h"
#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/constData/PetConst.h"
#include "zelgame/pet/model/vo/PetInfoVo.h"
#include "zelgame/petDungeon/model/PetDungeonModel.h"
#include "zelgame/petDungeon/model/PetDungeonStages.h"
#include "zelgame/petDungeonActivity/model/PetDungeonActivityModel.h"

namespace PetDungeonPrewar {
namespace {

constexpr int GRID_WIDTH = 3;
constexpr int LAST_ROW_START = 6;

// A template because the modes' tables have row types of their own; each needs these four fields.
template <class Row>
PrewarEnemy enemyFrom(const Row& row) {
    return {.name = row.name, .fight = row.fight, .formationId = row.formation_id, .members = row.formation};
}

// The unnamed stage id keeps the signature that the reader table requires; the stage comes from
// the model. Once the last stage is cleared, that last stage is shown again.
std::optional<PrewarEnemy> dungeonEnemy(int) {
    const int stage = PetDungeonStages::nextStage(PetDungeonModel::get().getTopStage());
    const auto row = conf(table::pet_dungeon_config).find(stage);
    return row ? std::optional(enemyFrom(*row)) : std::nullopt;
}

std::optional<PrewarEnemy> awakenEnemy(int stageId) {
    const auto row = conf(table::pet_awake_normal_config).find(stageId);
    return row ? std::optional(enemyFrom(*row)) : std::nullopt;
}

std::optional<PrewarEnemy> petBossEnemy(int) {
    const auto& boss = PetDungeonActivityModel::get();
    const auto& stages = boss.getPetBossCfg(LoopActivityController::get().getRoundNum());
    // Must come before the clamp, whose upper bound would otherwise be 0, below its lower bound of
    // 1, which std::clamp doesn't allow.
    if (stages.empty()) return std::nullopt;
    const int stage = std::clamp(boss.getCurStage(), 1, countOf(stages));
    return enemyFrom(*nth(stages, stage));
}

struct EnemyReader {
    int formationType;
    std::optional<PrewarEnemy> (*read)(int stageId);
};

// A new mode needs an entry here and a larger array size; a type without an entry gets no enemy.
constexpr std::array<EnemyReader, 3> READERS{{
    {PetConst::FormationType::Dungeon, dungeonEnemy},
    {PetConst::FormationType::Awaken, awakenEnemy},
    {PetConst::FormationType::PetBoss, petBossEnemy},
}};

}  // namespace

std::optional<PrewarEnemy> enemyOf(int formationType, int stageId) {
    const auto reader = std::ranges::find(READERS, formationType, &EnemyReader::formationType);
    return reader != READERS.end() ? reader->read(stageId) : std::nullopt;
}

// Cells count from 0, row by row. The column stays and the rows swap: cell 1 gives 6 - 1 + 2 = 7,
// cell 7 gives 6 - 7 + 2 = 1, and the middle row 3 to 5 maps to itself.
int mirroredPos(int cell) {
    return LAST_ROW_START - cell + floorMod(cell, GRID_WIDTH) * 2;
}

bool suggestsBetterLineup(int formationType) {
    auto& pets = PetModel::get();
    const auto& members = pets.getFormationInfo(formationType);
    const int owned = countOf(pets.getPetInfoListByFightOrder());
    const int seated = countOf(members);
    // A free seat counts only if some owned pet is left to fill it; with four owned and all four
    // seated, the check goes on.
    if (seated < PetModel::getFormationPosCount() && seated < owned) return true;
    // The weakest of the grid and of the bench are looked up apart, since an outsider needs to
    // beat only one of them.
    const auto weakOnGrid = pets.getFormationWeakPet(formationType, {}, PetConst::FormationMemberType::Formation);
    const auto weakOnBench = pets.getFormationWeakPet(formationType, {}, PetConst::FormationMemberType::Substitute);
    for (const Pet& pet : pets.getPetInfoListByFightOrder()) {
        const bool inside = std::ranges::find(members, pet->getId(), &FormationMember::id) != members.end();
        if (inside) continue;
        // Without a weakest member in either part there is nothing to compare with, so the first
        // pet outside is enough.
        if (!weakOnGrid || !weakOnBench) return true;
        // Strictly greater, so a pet of equal power suggests no exchange.
        if (weakOnGrid->pet && pet->getTurnFight() > weakOnGrid->pet->getTurnFight()) return true;
        if (weakOnBench->pet && pet->getTurnFight() > weakOnBench->pet->getTurnFight()) return true;
    }
    return false;
}

}  // namespace PetDungeonPrewar
