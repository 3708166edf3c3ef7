// The constants of the dreamland boss.
#pragma once

#include <string_view>

namespace PetDreamlandConst {

/// Formation positions, dream stages and the battle screen's points.
constexpr int FIGHT_NUM = 7;
constexpr int EFFECT_ID_FLASH = 70224;
constexpr int EFFECT_ID_FLASH_LINE = 70225;
/// The player's place on a rank list, as his own row below it.
constexpr std::string_view OWN_RANK_ROW_STYLE = "row-selected";

}  // namespace PetDreamlandConst
