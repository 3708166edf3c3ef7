/*
 * Filters a pet list in display order into the choices for one slot. Candidates for the sub are
 * also scored against the main and reordered, while the other two lists keep the order they were
 * given.
 */
#include "zelgame/pet/model/merge/PetPicking.h"

#include "zelgame/pet/model/PetModel.h"
#include "zelgame/pet/model/merge/PetMergeAdvice.h"

namespace {

struct Candidate {
    Pet pet;
    std::int64_t priority = 0;
};

}  // namespace

namespace PetPicking {

PetList subCandidates(const PetList& displayOrder, const Pet& main) {
    if (!main) return {};
    std::vector<Candidate> candidates;
    for (const Pet& pet : displayOrder) {
        // Reincarnation isn't tested here, unlike in PetMergeAdvice::isSpare, so the picker can
        // offer pets that the automatic proposal passes over.
        if (pet == main || !pet->isFree() || pet->isBindGodPet()) continue;
        candidates.push_back({pet, PetModel::calcPetPriorityByOtherPet(*pet, main)});
    }
    PetRanking::byPriority(candidates);
    PetList pets;
    for (const Candidate& candidate : candidates) pets.push_back(candidate.pet);
    return pets;
}

PetList mainCandidates(const PetList& displayOrder, const Pet& sub, int filter) {
    // Without a sub pet this is false, and bound pets stay in the list.
    const bool leavesOutBound = sub && sub->isBindGodPet();
    PetList pets;
    for (const Pet& pet : displayOrder) {
        // Any filter value other than FILTER_TYPE_SHOW_SUB lets busy pets through.
        if (pet == sub || (filter == FILTER_TYPE_SHOW_SUB && !pet->isFree())) continue;
        if (leavesOutBound && pet->isBindGodPet()) continue;
        pets.push_back(pet);
    }
    return pets;
}

PetList godPetCandidates(const PetList& displayOrder) {
    PetList pets;
    for (const Pet& pet : displayOrder) {
        if (pet->getQuality() >= GOD_PET_LEAST_QUALITY && !pet->isBindGodPet()) pets.push_back(pet);
    }
    return pets;
}

}  // namespace PetPicking
