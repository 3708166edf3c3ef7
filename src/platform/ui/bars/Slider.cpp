/*
 * Turns a finger's place on the track into a value, and draws track, fill and thumb from the value
 * shown. Touches reach follow(), which hands the value to RangeWidget's setValue(). Touch and
 * drawing both measure by getTrackFrame(), so a place on the track means the same value to each.
 */
#include "platform/ui/bars/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/engine/input/InputEvents.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/ui/format/Attributes.h"

namespace zel {

bool Slider::onTouchBegan(const engine::Touch& touch) {
    // The base goes first, as follow() does nothing unless isPressed() holds.
    const bool isTaken = RangeWidget::onTouchBegan(touch);
    follow(touch);
    return isTaken;
}

// The base is not asked: a list around the slider must not take over a finger that strays.
void Slider::onTouchMoved(const engine::Touch& touch) {
    follow(touch);
}

void Slider::follow(const engine::Touch& touch) {
    if (!isPressed()) return;
    const Rect track = getTrackFrame();
    const double share = ratioOr(convertToNodeSpace(touch.location).x - track.x, track.width);
    const double value = std::clamp(share, 0.0, 1.0) * getMaximumValue();
    // With a maximum of 10 and a step of 3, half the track gives 5, which rounds to 6. The far end
    // skips the rounding, so that 10 can be reached though it is no multiple of 3.
    setValue(_step > 0 && share < 1 ? std::round(value / _step) * _step : value);
}

void Slider::findFaults(std::vector<std::string>& faults) {
    RangeWidget::findFaults(faults);
    for (const Picture* picture : {&_track, &_fill, &_thumb}) picture->findFaults(faults);
}

void Slider::applyAttributes(const Attributes& attributes) {
    RangeWidget::applyAttributes(attributes);
    if (attributes.has("track")) _track = Picture(attributes.text("track"));
    if (attributes.has("picture")) _fill = Picture(attributes.text("picture"));
    if (attributes.has("thumb")) _thumb = Picture(attributes.text("thumb"));
    attributes.read("thickness", _thickness);
    attributes.read("step", _step);
}

Rect Slider::getTrackFrame() const {
    const Rect area = getContentArea();
    const float thumbWidth = _thumb.size().width;
    // A thumb 20 wide in an area 200 wide leaves a track of 180 that starts 10 in, so the thumb
    // stays inside at both ends.
    return {area.x + thumbWidth / 2, area.center().y - _thickness / 2, area.width - thumbWidth, _thickness};
}

void Slider::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    RangeWidget::draw(renderer, state);
    const Rect track = getTrackFrame();
    const auto share = static_cast<float>(getPercent());
    _track.draw(renderer, state, track);
    _fill.drawFilled(renderer, state, track, engine::Fill::LeftToRight, share);
    const Vec2 center(track.x + track.width * share, track.center().y);
    _thumb.draw(renderer, state, {center - _thumb.size().center(), _thumb.size()});
}

}  // namespace zel
