// Curves that map the elapsed share of an action, 0 to 1, to its progress.
#pragma once

#include <functional>

namespace engine {

using Easing = std::function<float(float)>;

namespace easing {

float sineIn(float time);
float sineOut(float time);
float sineInOut(float time);
float exponentialIn(float time);
float exponentialOut(float time);
float exponentialInOut(float time);
float bounceIn(float time);
float bounceOut(float time);
float bounceInOut(float time);
/// These draw back before they start, or overshoot before they settle.
float backIn(float time);
float backOut(float time);
/// time ^ rate, time ^ (1 / rate), and the first followed by its mirror image.
Easing powerIn(float rate);
Easing powerOut(float rate);
Easing powerInOut(float rate);

}  // namespace easing
}  // namespace engine
