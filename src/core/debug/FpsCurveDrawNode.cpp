/*
 * Turns the frame time of each update into a rate, keeps the last 120 rates and redraws the whole
 * graph from them.
 */
#include "core/debug/FpsCurveDrawNode.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/engine/loop/Director.h"

FpsCurveDrawNode::FpsCurveDrawNode(float lowest, float highest) : _lowest(lowest), _highest(highest) {
    setUpdateEnabled(true);
}

void FpsCurveDrawNode::update(double) {
    constexpr int SAMPLE_COUNT = 120;
    constexpr auto CURVE_COLOR = engine::Color::rgb(80, 255, 120);

    const double rate = ratioOr(1, engine::Director::get().getDeltaTime(), _highest);
    if (countOf(_samples) == SAMPLE_COUNT) _samples.erase(_samples.begin());
    // With bounds of 0 and 60, a rate of 45 is kept as 0.75, and one of 90 as 1. The bounds must
    // differ, since their difference is the divisor.
    _samples.push_back(std::clamp((static_cast<float>(rate) - _lowest) / (_highest - _lowest), 0.0F, 1.0F));

    const engine::Size size = getContentSize();
    const auto pointAt = [&](int i) {
        // Dividing by 119 puts sample 0 on the left edge and sample 119 on the right one. Until
        // the list is full, the curve ends short of the right edge.
        return engine::Vec2(size.width * i / (SAMPLE_COUNT - 1), size.height * _samples[i]);
    };
    clear();
    drawSolidRect(getLocalBounds(), engine::Color::black());
    drawLine({0, size.height / 2}, {size.width, size.height / 2}, engine::Color::white());
    for (int i = 1; i < countOf(_samples); ++i) drawLine(pointAt(i - 1), pointAt(i), CURVE_COLOR, 2);
}
