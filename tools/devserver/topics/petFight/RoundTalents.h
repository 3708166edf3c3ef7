// The round-battle talents that pets carry into a formation: what each adds, as a turn-based battle starts, to its
// owner or to the owner's whole side.
#pragma once

#include <vector>

#include "devserver/topics/petFight/BattleSimulator.h"
#include "protocol/PetRecords.h"

namespace dev::RoundTalents {

/// The talents that the pet's learned skills lead to, each at the level of its skill.
std::vector<RoundTalent> ofPet(const PetRecord& pet);
/// The talent that a pet template names, at its first level, for a pet that no player owns.
std::vector<RoundTalent> ofTemplate(int petTid);
/// The camp with what the talents of its members on the field add, in the camp's formation, to whom they reach.
SimCamp applied(SimCamp camp);

}  // namespace dev::RoundTalents
