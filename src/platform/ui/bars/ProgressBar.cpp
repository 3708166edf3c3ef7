/*
 * Draws a bar filled to the current share of its range. The value, its animation and the share
 * come from RangeWidget. This class holds the fill's picture, tint and direction, and asks for the
 * share anew at each draw, so a running animation needs nothing more from it.
 */
#include "platform/ui/bars/ProgressBar.h"

#include "platform/ui/format/Attributes.h"

namespace zel {

void ProgressBar::setPictureName(const std::string& name) {
    _picture = Picture(name);
}

void ProgressBar::findFaults(std::vector<std::string>& faults) {
    RangeWidget::findFaults(faults);
    _picture.findFaults(faults);
}

void ProgressBar::applyAttributes(const Attributes& attributes) {
    RangeWidget::applyAttributes(attributes);
    if (attributes.has("picture")) setPictureName(attributes.text("picture"));
    attributes.readColor("color", _fillColor);
    attributes.readChoice("direction", "right|left|up|down|clockwise|counterclockwise", _direction);
}

void ProgressBar::copyState(const Widget& source) {
    RangeWidget::copyState(source);
    // The cast is unchecked, so the source must be a ProgressBar.
    const auto& bar = static_cast<const ProgressBar&>(source);
    _picture = bar._picture;
    _fillColor = bar._fillColor;
    _direction = bar._direction;
}

void ProgressBar::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    RangeWidget::draw(renderer, state);
    _picture.drawFilled(renderer, state.tinted(_fillColor), getContentArea(), _direction,
                        static_cast<float>(getPercent()));
}

}  // namespace zel
