// The constants of the player's companions.
#pragma once

#include <optional>

#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace PetConst {

/// The `weapon_type` of a pet's row.
namespace WeaponType {
constexpr int Knife = 1;
constexpr int Staff = 2;
constexpr int Gun = 3;
constexpr int Bow = 4;
constexpr int GodPetKnife = 5;
}  // namespace WeaponType

namespace GOD_PET_STATE {
constexpr int NorPet = 0;
constexpr int DemiGOdPet = 1;
constexpr int GodVPet = 2;
constexpr int GodPet = 3;
}  // namespace GOD_PET_STATE

namespace ViewTab {
constexpr int Attr = 1;
constexpr int Merge = 2;
constexpr int Combine = 3;
constexpr int Skill = 4;
constexpr int PetStar = 5;
constexpr int PetAptitude = 6;
constexpr int Awaken = 7;
constexpr int Reincarnation = 8;
constexpr int PetTactical = 9;
}  // namespace ViewTab

/// The key of the improvement notice for a star upgrade.
constexpr int PetStarUpgradeId = FuncId::PetStar + 1000;

/// An experience book's place among the books, by its template.
constexpr std::optional<int> ExpBookIndex(int tid) {
    if (tid == 2050001) return 1;
    if (tid == 2060001) return 2;
    if (tid == 2070001) return 3;
    return std::nullopt;
}

}  // namespace PetConst
