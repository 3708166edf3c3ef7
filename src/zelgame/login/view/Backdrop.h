// The decorative animations behind the login and the creation screen.
#pragma once

#include <string>

#include "platform/base/Ptr.h"

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

namespace Backdrop {

constexpr auto ANIMATION = "animation";
/// How far the full-screen animations lie left of the screen's middle.
constexpr float SHIFT = 24;

/// The scale at which something of the design size covers the screen.
float getCoverScale();
/// From the files `name` + ".json" and `name` + ".atlas".
Ptr<engine::SkeletonAnimation> addAnimation(engine::Node& holder, const std::string& name, float x, float scale = 1);

}  // namespace Backdrop
