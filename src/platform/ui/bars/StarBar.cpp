/*
 * Lays out and draws a row of stars from RangeWidget's value. The row size and the drawing both
 * take their count from getSlotCount(). Without a picture for unlit stars that count moves with
 * the value, which is why a changed value asks for a new layout.
 */
#include "platform/ui/bars/StarBar.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/engine/scene/Sprite.h"
#include "platform/ui/format/Attributes.h"

namespace zel {

void StarBar::setActivePicture(const std::string& name) {
    _lit = Picture(name);
    requestLayout();
}

Vec2 StarBar::getStarCenter(int index) {
    // A value set just before may still wait for its layout, and the frame depends on the content
    // area.
    updateLayout();
    return getStarFrame(index).center();
}

void StarBar::findFaults(std::vector<std::string>& faults) {
    RangeWidget::findFaults(faults);
    _lit.findFaults(faults);
    _unlit.findFaults(faults);
}

void StarBar::onValueChanged() {
    requestLayout();
}

void StarBar::applyAttributes(const Attributes& attributes) {
    RangeWidget::applyAttributes(attributes);
    if (attributes.has("picture")) setActivePicture(attributes.text("picture"));
    if (attributes.has("emptyPicture")) _unlit = Picture(attributes.text("emptyPicture"));
    if (Size size; attributes.readPair("starSize", size)) _starSize = size;
}

void StarBar::copyState(const Widget& source) {
    RangeWidget::copyState(source);
    _lit = static_cast<const StarBar&>(source)._lit;
}

int StarBar::getSlotCount() const {
    // A maximum may come from a packet.
    constexpr int MOST_STARS = 100;
    // Counting the target too gives a rising row its final width early: 1.5 shown on the way to 4
    // makes 4 places.
    return std::min(MOST_STARS, ceilToInt(_unlit ? getMaximumValue() : std::max(getValue(), getTargetValue())));
}

Size StarBar::getRowSize() const {
    const float gap = getBox().gap.x;
    // Five stars of 30 with a gap of 4 take 5 * 34 - 4 = 166. No stars would give -4, hence the
    // lower bound.
    return {std::max(0.0F, static_cast<float>(getSlotCount()) * (getStarSize().width + gap) - gap),
            getStarSize().height};
}

Size StarBar::measureContent(float) {
    return getRowSize();
}

Rect StarBar::getStarFrame(int index) const {
    const Rect row = anchored(getRowSize(), getContentArea(), getBox().align);
    return {Vec2(row.x + static_cast<float>(index) * (getStarSize().width + getBox().gap.x), row.y), getStarSize()};
}

void StarBar::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    RangeWidget::draw(renderer, state);
    for (int index = 0; index < getSlotCount(); ++index) {
        // A value of 2.5 gives the shares 1, 1, 0.5 and 0 for the indexes 0 to 3.
        const auto share = static_cast<float>(std::clamp(getValue() - index, 0.0, 1.0));
        if (share < 1) _unlit.draw(renderer, state, getStarFrame(index));
        _lit.drawFilled(renderer, state, getStarFrame(index), engine::Fill::LeftToRight, share);
    }
}

}  // namespace zel
