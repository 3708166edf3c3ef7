// Constants of the escort event.
#pragma once

#include <string_view>

#include "core/managers/SystemParam.h"
#include "core/utils/Directions.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/scene/model/consts/ConstMap.h"

namespace ConvoyConst {

/// What the player does in the escort, as the server counts it.
enum class ConvoyState : int { Normal = 0, Ing = 1, Protect = 2 };

namespace NpcID {
/// The NPC who hands out escorts, on the start map.
constexpr int Begin = 104070;
}  // namespace NpcID

namespace SysID {
constexpr SystemParam<int> TimesLimit{120};
constexpr SystemParam<int> ProtectLimit{121};
constexpr SystemParam<int> RobLimit{122};
}  // namespace SysID

/// The kinds of the HUD's escort notices. A guard's result code is its own kind; a robbery has a kind apart.
enum class NoticeType { Protect = 1, ProtectOverTime = 2, Rob = 4 };

namespace ActivityID {
/// The hall's two daily periods of double escort awards.
constexpr int Early = 113;
constexpr int Late = 114;
}  // namespace ActivityID

/// A guard keeps within a distance drawn between the first and the third, and walks up to the second.
constexpr int ProtectConvoyerDis1 = 150;
constexpr int ProtectConvoyerDis2 = 90;
constexpr int ProtectConvoyerDis3 = 260;

/// The only trace panel that the HUD shows while the player escorts or guards.
constexpr std::string_view NameTraceView = "ConvoyTraceView";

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

}  // namespace ConvoyConst
