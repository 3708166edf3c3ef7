// The parts of the companions' fight power, by which the advice on growing stronger rates them.
#pragma once

#include <cstdint>

#include "zelgame/pet/model/topics/PetTopic.h"
#include "zelgame/pet/model/vo/PetFwd.h"

class PetFightPower : public PetTopic {
public:
    using PetTopic::PetTopic;

    std::int64_t getPetCombineFight() const;
    /// Of every companion's first talent.
    std::int64_t getPetStarFight() const;
    /// Of every companion's god xinfa.
    std::int64_t getPetAwakenFight() const;

    // Of the companions that are not free.
    std::int64_t getPetLevelFight() const;
    std::int64_t getPetEquipBaseFight() const;
    std::int64_t getPetEquipRefineFight() const;
    std::int64_t getPetEquipRandomFight() const;
    std::int64_t getPetSkillFight() const;

    /// Empty while none has any fight power.
    Pet getMaxFightPetInfo() const;
};
