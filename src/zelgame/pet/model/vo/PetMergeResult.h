// What a merge has made, as its window shows it.
#pragma once

#include <optional>
#include <vector>

#include "protocol/PetRecords.h"
#include "zelgame/pet/model/topics/PetStore.h"
#include "zelgame/pet/topics/PetLooks.h"

struct PetMergeResult {
    /// Of the merged pet; 0 for an attribute that its record lacks.
    std::int64_t getAttribite(int type) const { return PetLooks::getValueByType(pet.attr_list, type); }

    /// The main pet as the merge tab noted it.
    std::optional<PetSnapshot> before{};
    PetRecord pet{};
    std::vector<RewardRecord> awards{};
};
