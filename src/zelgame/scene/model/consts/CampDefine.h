// The two sides of the battles between servers, and the colours of their names.
#pragma once

#include "platform/engine/math/Color.h"

namespace CampDefine {

constexpr int CAMP_ZHENG = 1;
constexpr int CAMP_MO = 2;

constexpr auto CAMP_COLOR_ZHENG = engine::Color::rgb(110, 200, 255);
constexpr auto CAMP_COLOR_MO = engine::Color::rgb(225, 120, 255);

}  // namespace CampDefine
