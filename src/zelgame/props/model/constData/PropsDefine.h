// Quality colours, item effects and the items that the code names.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/ui/QualityLooks.h"

namespace PropsDefine {

// These three are indexed by quality, from 0.
using Quality::PropNameColor;
using Quality::PropNameColorExceptBag;
using Quality::PropShadeColor;

using Quality::MaxTypeNumber;
using Quality::PropEnough;
using Quality::PropLack;

namespace PropType {
enum : int { Green = 1, Blue, Purple, Orange, Red, God };
}

/// The `effect` of an item's template.
namespace PropEffect {
constexpr int Gold = 8;
constexpr int Exp = 9;
constexpr int PlayerBlood = 10;
constexpr int PetBlood = 11;
constexpr int RideFly = 18;
constexpr int FeatherFly = 19;
constexpr int ChangeAppearance = 26;
constexpr int ChooseAward = 31;
}  // namespace PropEffect

constexpr int IDItemExp = 10006;
constexpr int IDItemBindGold = 1030001;
constexpr int IDXiSuiDan = 2190001;
constexpr int IDPoZhangDan = 2190002;
constexpr int IDAwakenKey = 2400001;

/// The attributes that are shares of attack, defence and HP, and so have no fight power of their own.
inline constexpr std::array FormulaExclude{405, 406, 407};

/// The opening font tag of a quality. One without a tag of its own takes its name colour.
std::string RichFontColor(int quality);
/// The name of a currency by its template; empty for another item.
std::string PropCurrencyTid(int tid);

}  // namespace PropsDefine
