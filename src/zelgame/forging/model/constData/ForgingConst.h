// The constants of forging.
#pragma once

namespace ForgingConst {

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

}  // namespace ForgingConst
