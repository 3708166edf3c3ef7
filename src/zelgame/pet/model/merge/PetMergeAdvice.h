// Which two pets a merge should take, as the merge tab proposes them and its picker orders them. Candidates are
// ranked by how much one pet would improve the other, through the exchange sort that the ranking was made for.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/utils/Common.h"
#include "zelgame/pet/model/vo/PetFwd.h"

struct PetPair {
    Pet main{};
    Pet sub{};
};

namespace PetMergeAdvice {

/// A pet that a merge may take as its sub: free, not reborn and not bound to a god pet.
bool isSpare(const PetInfoVo& pet);
/// The best pair among the busy pets (main) and the free, unreborn, unbound ones (sub), in the display order given.
PetPair getAutoPet(const PetList& displayOrder);
/// The busy pet that the sub pet would improve most; empty when there is none.
Pet getAutoMainPetBySub(const PetList& displayOrder, const PetInfoVo& sub);
/// The pet whose look and name the merged pet takes by default: the sub pet when its quality is higher.
const Pet& defaultHead(const PetPair& pair);

/// What the recommendation note says about the pair chosen, measured against the recommended one.
struct Note {
    enum Kind { BEST, NO_SUB, QUICK_ADD };
    Kind kind = QUICK_ADD;
    /// Whether Quick Add would improve the main pet.
    bool isWorthAdding = false;
};
Note noteFor(const PetPair& chosen, const PetPair& recommended);

/// How many xinfa slots a pet of that quality and reincarnation has, and whether reincarnation opened any.
struct XinfaSlots {
    int count = 0;
    bool isByRebirth = false;
};
XinfaSlots xinfaSlotsOf(int quality, int reincarnationCount);

}  // namespace PetMergeAdvice

namespace PetRanking {

/// The entries highest first by the exchange sort with a strictly-greater comparator, which reverses runs of equals.
template <class Entry>
void byPriority(std::vector<Entry>& entries) {
    Common::bubbleSort(entries, [](const Entry& a, const Entry& b) { return a.priority > b.priority; });
}

}  // namespace PetRanking
