// The pets that the picker offers: for a merge's main or sub pet, or for binding to a god pet.
#pragma once

#include <string>

#include "zelgame/pet/model/vo/PetFwd.h"

namespace PetPicking {

constexpr int FILTER_TYPE_SHOW_ALL = 1;
/// Only free pets.
constexpr int FILTER_TYPE_SHOW_SUB = 2;
/// A god pet takes a pet of this quality or more.
constexpr int GOD_PET_LEAST_QUALITY = 5;

/// Free, unbound pets other than the main one, most improving first; none without a main pet.
PetList subCandidates(const PetList& displayOrder, const Pet& main);
/// Any pet but the sub one, in display order; with a sub pet bound to a god pet, no bound ones.
PetList mainCandidates(const PetList& displayOrder, const Pet& sub, int filter);
PetList godPetCandidates(const PetList& displayOrder);

}  // namespace PetPicking
