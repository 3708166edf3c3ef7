/*
 * Sizes a widget by its picture and draws the picture into the content area, stretched, fitted
 * inside or covering it. The picture's own shape guides both measuring and drawing, except that a
 * sliced picture lends no size in proportion to a set side.
 */
#include "platform/ui/Picturebox.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/ui/format/Attributes.h"

namespace zel {

void Picturebox::setPictureName(const std::string& name) {
    if (name == _picture.name()) return;
    _picture = Picture(name);
    requestLayout();
}

void Picturebox::setFit(Fit fit) {
    _fit = fit;
    // A covering picture reaches beyond its area and has to be cut off there. Choosing another fit
    // later leaves clipping on.
    if (fit == Fit::Cover) setClippingEnabled(true);
}

void Picturebox::applyAttributes(const Attributes& attributes) {
    Widget::applyAttributes(attributes);
    if (attributes.has("picture")) setPictureName(attributes.text("picture"));
    if (Fit fit{}; attributes.readChoice("fit", "stretch|contain|cover", fit)) setFit(fit);
}

void Picturebox::copyState(const Widget& source) {
    Widget::copyState(source);
    _picture = static_cast<const Picturebox&>(source)._picture;
    _fit = static_cast<const Picturebox&>(source)._fit;
}

Size Picturebox::measureContent(float maxWidth) {
    const auto& box = getBox();
    auto size = _picture.size();
    if (!size.isEmpty() && !_picture.isSliced()) {
        // A picture of 200 x 100 with a set width of 50 is scaled by 0.25 to 50 x 25. When both
        // sides are set, the width decides the factor.
        size = size * (box.width ? *box.width / size.width : box.height ? *box.height / size.height : 1);
    }
    const auto children = Widget::measureContent(maxWidth);
    return {std::max(size.width, children.width), std::max(size.height, children.height)};
}

void Picturebox::draw(engine::Renderer& renderer, const engine::DrawState& state) {
    Widget::draw(renderer, state);
    auto target = getContentArea();
    if (const auto size = _picture.size(); _fit != Fit::Stretch && !size.isEmpty()) {
        // For a picture of 200 x 100 in an area of 100 x 100 the factors are 0.5 and 1: Contain
        // draws 100 x 50, Cover 200 x 100. The braces matter, as they make minmax return values
        // and not references to temporaries.
        const auto [smaller, larger] = std::minmax({target.width / size.width, target.height / size.height});
        target = anchored(size * (_fit == Fit::Contain ? smaller : larger), target, Anchor::Center);
    }
    _picture.draw(renderer, state, target);
}

void Picturebox::findFaults(std::vector<std::string>& faults) {
    Widget::findFaults(faults);
    _picture.findFaults(faults);
    // A medal or an icon stretched to a box of another shape reads as broken; a sliced panel may take any shape.
    constexpr float MOST_DISTORTION = 1.5f;
    const auto size = _picture.size();
    const auto area = getContentArea();
    if (_fit != Fit::Stretch || _picture.isSliced() || size.isEmpty() || area.width <= 0 || area.height <= 0) return;
    const float distortion = (area.width / area.height) / (size.width / size.height);
    // The reciprocal catches the other direction: a square picture gives 1.6 in an area of 160 x
    // 100 and 0.625 in one of 100 x 160, and both are reported.
    if (std::max(distortion, 1 / distortion) > MOST_DISTORTION) {
        faults.push_back(fmt::format("it stretches the picture \"{}\" of {} x {} to {} x {}", _picture.name(),
                                     size.width, size.height, area.width, area.height));
    }
}

}  // namespace zel
