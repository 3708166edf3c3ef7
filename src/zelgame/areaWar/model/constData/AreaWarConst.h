// The camps of the territory war and how they are shown.
#pragma once

#include "platform/engine/math/Color.h"

namespace AreaWarConst {

enum Camp : int { Neutral = 0, One = 1, Other = 2 };

// Keys of `mount_model` and `wing_model`.
constexpr int CAMP_ONE_MOUNT_MODEL_ID = 10001;
constexpr int CAMP_OTHER_MOUNT_MODEL_ID = 10002;
constexpr int WING_MODEL_ID = 10001;

/// From how near a tower shows its range, in squared pixels.
constexpr double WARNING_DIS = 230400;

enum TowerEffect : int { Phase1 = 50031, Phase2 = 50032, Phase3 = 50033 };

/// The colours of names.
namespace ColorC3B {
constexpr auto Self = engine::Color::rgb(54, 248, 255);
constexpr auto Enemy = engine::Color::rgb(255, 86, 86);
constexpr auto Neutral = engine::Color::rgb(255, 244, 202);
}  // namespace ColorC3B

}  // namespace AreaWarConst
