// Numbers of the scene as a whole. The scene model's events are in "SceneModelEvents.h".
#pragma once

namespace SceneConsts {

/// The side of a cell of the area-of-interest grid, in pixels.
constexpr int AoiGridSize = 256;
/// How far beyond the screen's edge objects are drawn, in pixels.
constexpr int ScreenBorder = 200;
constexpr int MAP_CLICK_EFFECT_ID = 60401;

}  // namespace SceneConsts
