// The camps of the server's pet battles: a character's pets as a formation places them, generated teams of sample
// pets, and stage monsters.
#pragma once

#include <cstdint>
#include <string>

#include "devserver/topics/petFight/BattleSimulator.h"
#include "protocol/PetRecords.h"

namespace dev {

class Character;

namespace BattleCamps {

/// The grid members of the character's current formation of that kind, then its benches in order.
SimCamp ofCharacter(Character& character, int formationType);
/// Sample pets about the level, the same for the same seed.
SimCamp generated(std::int64_t seed, const std::string& name, int level);
/// A pet with the figures of its window, and what its talents add to them in a turn-based battle.
SimFighter ofPet(Character& owner, const PetRecord& pet, int pos);
/// The same for a pet that no god form has touched, as a generated one.
SimFighter ofPet(const PetRecord& pet, int pos);
/// A stage's monster of the `monster` table at a level.
SimFighter ofMonster(int monsterId, int pos, int level);
/// The fight value the arena and the war show for a camp: its pets' turn fights added, as a line-up's total.
std::int64_t fightOf(const SimCamp& camp);

}  // namespace BattleCamps
}  // namespace dev
