// The effects that the task windows and the trace play.
#pragma once

namespace TaskEffects {
constexpr int REBORN_BUTTON_GLOW = 70028;
constexpr int BUTTON_GLOW = 70031;
constexpr int CHAIN_BUTTON_RING = 70046;
constexpr int PET_TO_CLAIM = 70119;
constexpr int FINISH_STAMP = 70134;
}  // namespace TaskEffects
