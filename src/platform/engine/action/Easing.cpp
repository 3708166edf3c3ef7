/*
 * Computes easing curves, many of them from a few base shapes: `mirrored` turns a curve half a
 * turn round to swap its two ends, and `inThenOut` joins a curve to its mirror image at halfway.
 */
#include "platform/engine/action/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

template <class Curve>
float mirrored(Curve curve, float time) {
    return 1 - curve(1 - time);
}

template <class Curve>
float inThenOut(Curve curveIn, float time) {
    // The halves meet at 0.5, provided the curve gives 1 at time 1.
    return time < 0.5f ? curveIn(2 * time) / 2 : 1 - curveIn(2 - 2 * time) / 2;
}

}  // namespace

float sineIn(float time) {
    return mirrored(sineOut, time);
}
float sineOut(float time) {
    return std::sin(time * std::numbers::pi_v<float> / 2);
}
float sineInOut(float time) {
    return inThenOut(sineIn, time);
}

float exponentialIn(float time) {
    constexpr float DOUBLINGS = 10;
    // Taking 1 off makes the curve start at 0 rather than 1/1024; dividing by 1023 then makes it
    // end at 1.
    return (std::exp2(DOUBLINGS * time) - 1) / (std::exp2(DOUBLINGS) - 1);
}
float exponentialOut(float time) {
    return mirrored(exponentialIn, time);
}
float exponentialInOut(float time) {
    return inThenOut(exponentialIn, time);
}

float bounceOut(float time) {
    // A ball falls for one unit of time and bounces three times, each half as long as the fall or bounce before.
    constexpr int BOUNCES = 3;
    constexpr float UNITS = 1 + 1 + 0.5f + 0.25f;
    const float now = time * UNITS;
    float apex = 0;
    float halfFlight = 1;
    // At time 0.6, `now` is 1.65: the fall ended at 1, so the first bounce applies, with its apex
    // at 1.5 and a half flight of 0.5, and the result is 1 - 0.25 + 0.0225 = 0.7725.
    for (int bounce = 0; bounce < BOUNCES && now > apex + halfFlight; ++bounce) {
        apex += halfFlight + halfFlight / 2;
        halfFlight /= 2;
    }
    return 1 - halfFlight * halfFlight + (now - apex) * (now - apex);
}
float bounceIn(float time) {
    return mirrored(bounceOut, time);
}
float bounceInOut(float time) {
    return inThenOut(bounceIn, time);
}

float backIn(float time) {
    constexpr float PULL = 1.7f;  // Draws back by a tenth of the way.
    return time * time * ((PULL + 1) * time - PULL);
}
float backOut(float time) {
    return mirrored(backIn, time);
}

Easing powerIn(float rate) {
    return [rate](float time) { return std::pow(time, rate); };
}
Easing powerOut(float rate) {
    // A rate of 0 or less has no usable inverse and gives a straight line.
    return powerIn(rate > 0 ? 1 / rate : 1);
}
Easing powerInOut(float rate) {
    return [curve = powerIn(rate)](float time) { return inThenOut(curve, time); };
}

}  // namespace engine::easing
