// The constants of flying up, the player's growth beyond the ordinary level cap.
#pragma once

#include "platform/engine/math/Geometry.h"

namespace FlyupDefine {

/// The points of one fly-up level.
constexpr int FLYUP_POINT_COUNT = 9;

enum class FLYUP_STATE { NOT_OEPN = 1, NOT_LEVEL_TO_UPGRADE, CAN_UPGRADE, CAN_FLYUP, NOT_LEVEL_TO_FLYUP, MAX_FLYUP };

// The pages of the two bottom panels.
namespace UI_FLYUP_STATE {
enum : int { LEVEL, FLY, MAX };
}
namespace UI_UPGRADE_STATE {
enum : int { LEVEL, UPGRADE };
}

struct Effect {
    int id = 0;
    engine::Vec2 offset{};
    float scaleX = 1;
    float scaleY = 1;
};

namespace UI_EFFECT_EFFECT {
constexpr Effect LINE_S{70247, {-115, -2}, 1.4F, 0.5F};
constexpr Effect BALL_S{70248, {-5, 0}};
constexpr Effect LINE_B{70247, {-101, 0}, 2, 0.5F};
constexpr Effect TITLE{70140, {0, 20}};
constexpr Effect TITLE_FLYIP = TITLE;
}  // namespace UI_EFFECT_EFFECT

}  // namespace FlyupDefine
