// Constants of the escort event.
#pragma once

#include "core/utils/Directions.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/model/consts/ConstMap.h"

namespace ConvoyConst {

/// Where the escorted figure stands, by the way that the player faces.
inline constexpr auto ConvoyPetOffset = constMap<Directions, engine::Vec2>({
    {Directions::Up, {0, -80}},
    {Directions::RightUp, {-80, -50}},
    {Directions::Right, {-110, 0}},
    {Directions::RightDown, {-80, 50}},
    {Directions::Down, {0, 80}},
    {Directions::LeftDown, {80, 50}},
    {Directions::Left, {110, 0}},
    {Directions::LeftUp, {80, -50}},
});

enum class NoticeType { Protect = 1, ProtectOverTime, Rob };

}  // namespace ConvoyConst
