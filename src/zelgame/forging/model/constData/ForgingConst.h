// The constants of forging.
#pragma once

namespace ForgingConst {

/// The highest show level of the weapon: one every three suit levels, from 1.
constexpr int MaxWeaponLv = 6;

namespace ComposeTabView {
constexpr int EquipMaterial = 1;
constexpr int MountMaterial = 2;
constexpr int PetChipMaterial = 3;
constexpr int PetAwakeMaterial = 4;
constexpr int DressChipMaterial = 5;
constexpr int PetHeart = 6;
constexpr int HuanHua = 7;
constexpr int Medal = 9;
}  // namespace ComposeTabView

/// The note on an attribute that counts only on pets of at least this quality.
constexpr const char* LuckyValidStr(int quality) {
    return quality == 5 ? "红色美人生效" : quality == 6 ? "神级美人生效" : "";
}

}  // namespace ForgingConst
