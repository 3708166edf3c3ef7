// The constants of the smithy: its tabs, its currencies, the recipes the code names and the fold-out list's gaps.
#pragma once

#include <string_view>

#include "zelgame/common/frames/TabListEntry.h"

namespace ForgingConst {

/// The highest show level of the weapon: one every three suit levels, from 1.
constexpr int MaxWeaponLv = 6;
/// The item subtype of appearance materials: a recipe with one is composed one at a time.
constexpr int ComposeSpecialType = 26;

// The kinds of fee of compose recipes and convert rows.
constexpr int ConvertNeedCopper = 1;
constexpr int ConvertNeedGold = 2;
constexpr int ConvertNeedBGold = 3;
/// Gold or bound gold, whichever pays.
constexpr int ConvertNeedGBG = 4;

// The fold-out list of the convert and make pages.
constexpr float SubItemsTopGap = 0;
constexpr float SubItemsBotGap = 0;
constexpr float SubItemInterval = 2;

/// The smithy's pages in tab order: strengthening, compose, convert, make.
TabList TabView();
/// The background picture behind a tab's page.
std::string_view tabBackground(int tab);
namespace Tab {
constexpr int Strength = 1;
constexpr int Compose = 2;
constexpr int Convert = 3;
constexpr int Make = 4;
}  // namespace Tab

/// The recipes that the code names, by the item made.
namespace ComposeMaterial {
constexpr int MountMiddleMaterial = 2010002;
constexpr int MountTopMaterial = 2010003;
constexpr int MountSuperTopMaterial = 2010004;
constexpr int WingMiddleMatrial = 2020002;
constexpr int WingTopMaterial = 2020003;
constexpr int WingSuperTopMaterial = 2020004;
constexpr int EquipPrimaryMaterial = 2030002;
constexpr int EquipMiddleMaterial = 2030003;
constexpr int EquipTopMaterial = 2030004;
constexpr int EquipSpecialMaterial = 2030005;
constexpr int PetAwakeMaterial = 2190004;
constexpr int HuanHuaMaterial1 = 30020011;
constexpr int HuanHuaMaterial2 = 30030111;
constexpr int HuanHuaMaterial3 = 30010001;
constexpr int HuanHuaMaterial4 = 30020012;
}  // namespace ComposeMaterial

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
