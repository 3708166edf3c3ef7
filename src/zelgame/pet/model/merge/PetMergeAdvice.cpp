/*
 * Splits pets into possible mains and subs by their state, scores pairs by the model's priority
 * plus a small bonus for an early place, and takes the top entry after sorting. The same scoring
 * serves a full proposal and the search for a main when the sub is already chosen. The resulting
 * pair can then be measured against the player's own choice for the note.
 */
#include "zelgame/pet/model/merge/PetMergeAdvice.h"

#include "core/managers/ConfigManager.h"
#include "schema/pet_tables.h"
#include "zelgame/pet/model/PetModel.h"

namespace {

/// A main candidate's place weighs a little: earlier ones win near-ties.
constexpr std::int64_t PLACE_WEIGHT_BASE = 10;

struct PairEntry {
    Pet main;
    Pet sub;
    std::int64_t priority = 0;
};

struct PetEntry {
    Pet pet;
    std::int64_t priority = 0;
};

bool isBusy(const PetInfoVo& pet) {
    const int state = pet.getState();
    return state == PetConst::PetState::Fight || state == PetConst::PetState::Combine ||
           state == PetConst::PetState::Holdon;
}

}  // namespace

namespace PetMergeAdvice {

// Not the plain opposite of isBusy: a free pet that is reborn or bound is neither, so getAutoPet
// puts it in neither list.
bool isSpare(const PetInfoVo& pet) {
    return !isBusy(pet) && pet.getReincarnationCount() == 0 && !pet.isBindGodPet();
}

PetPair getAutoPet(const PetList& displayOrder) {
    PetList mains;
    PetList subs;
    for (const Pet& pet : displayOrder) {
        if (isBusy(*pet))
            mains.push_back(pet);
        else if (isSpare(*pet))
            subs.push_back(pet);
    }
    // With one side empty there is nothing to score, so the first pet of the other side is
    // returned alone and the missing one stays empty.
    if (mains.empty() || subs.empty())
        return {mains.empty() ? Pet() : mains.front(), subs.empty() ? Pet() : subs.front()};

    std::vector<PairEntry> entries;
    for (std::size_t k = 0; k < mains.size(); ++k) {
        // The first main gets 9, the second 8, and from the eleventh on the bonus is negative. Of
        // two mains with equal gain from the same sub, the earlier wins. The cast comes before the
        // subtraction to keep it signed.
        const std::int64_t place = PLACE_WEIGHT_BASE - static_cast<std::int64_t>(k + 1);
        for (const Pet& sub : subs) {
            entries.push_back({mains.at(k), sub, PetModel::calcPetPriorityByOtherPet(*sub, mains.at(k)) + place});
        }
    }
    PetRanking::byPriority(entries);
    return {entries.front().main, entries.front().sub};
}

Pet getAutoMainPetBySub(const PetList& displayOrder, const PetInfoVo& sub) {
    std::vector<PetEntry> entries;
    for (std::size_t i = 0; i < displayOrder.size(); ++i) {
        const Pet& candidate = displayOrder.at(i);
        // The sub is recognised by its address, so it must be the very object in the list and not
        // a copy.
        if (candidate.get() == &sub || !isBusy(*candidate)) continue;
        // Here the place counts the skipped pets too: a busy pet third in the order gets 7 even if
        // the two before it are free.
        const std::int64_t place = PLACE_WEIGHT_BASE - static_cast<std::int64_t>(i + 1);
        entries.push_back({candidate, PetModel::calcPetPriorityByOtherPet(sub, candidate) + place});
    }
    if (entries.empty()) return nullptr;
    PetRanking::byPriority(entries);
    return entries.front().pet;
}

const Pet& defaultHead(const PetPair& pair) {
    // Both pets must be set. The result refers into the pair, so the pair must outlive it; equal
    // quality keeps the main.
    return pair.sub->getQuality() > pair.main->getQuality() ? pair.sub : pair.main;
}

Note noteFor(const PetPair& chosen, const PetPair& recommended) {
    // Two empty pets don't count as the same, so an incomplete pair is never called the best.
    const auto same = [](const Pet& a, const Pet& b) { return a && b && a->getId() == b->getId(); };
    if (same(chosen.main, recommended.main) && same(chosen.sub, recommended.sub)) return {Note::BEST};
    if (recommended.main && !recommended.sub) return {Note::NO_SUB};
    // The recommended sub is tested against the main that the player chose, not against the
    // recommended main.
    return {Note::QUICK_ADD, PetModel::checkMergeCanUpFight(recommended.sub, chosen.main)};
}

XinfaSlots xinfaSlotsOf(int quality, int reincarnationCount) {
    XinfaSlots slots;
    for (const PetSkillPosRow& row : conf(table::pet_skill_pos_cfg)) {
        // The two tests are independent, so one row can open two slots: with color 4 and turn 1 it
        // gives a pet of quality 5 and reincarnation 1 both, but only one at reincarnation 0.
        if (row.color <= quality) ++slots.count;
        if (row.turn <= reincarnationCount) {
            ++slots.count;
            slots.isByRebirth = true;
        }
    }
    return slots;
}

}  // namespace PetMergeAdvice
