// The constants of the dreamland boss.
#pragma once

namespace PetDreamlandConst {

/// Formation positions, dream stages and the battle screen's points.
constexpr int FIGHT_NUM = 7;
constexpr int EFFECT_ID_FLASH = 70224;
constexpr int EFFECT_ID_FLASH_LINE = 70225;

}  // namespace PetDreamlandConst
