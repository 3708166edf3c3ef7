/*
 * Keeps the player's latest fight change and the pet's gain in one optional map keyed by fight
 * type.
 */
#include "zelgame/godPet/GodPetFightGains.h"

#include "zelgame/fightShow/FightShowEvents.h"

void GodPetFightGains::onChange(int fightType, std::int64_t difference) {
    if (!_gains) _gains.emplace();
    // Changes of +50 and then +30 leave 30, not 80; another type creates the record but stores
    // nothing.
    if (fightType == FightShowConst::Player) (*_gains)[fightType] = difference;
}

void GodPetFightGains::setPetGain(std::int64_t gain) {
    if (!_gains) _gains.emplace();
    (*_gains)[FightShowConst::Pet] = gain;
}

std::int64_t GodPetFightGains::of(int fightType) const {
    if (!_gains) return 0;
    const auto found = _gains->find(fightType);
    return found == _gains->end() ? 0 : found->second;
}
