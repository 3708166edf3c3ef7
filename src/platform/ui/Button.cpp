/*
 * Adds pressed and greyed backgrounds to a label; getShownBackground picks among them from the
 * widget's state, and falls back to the label's own choice when the fitting picture is not set.
 */
#include "platform/ui/Button.h"

#include "platform/ui/format/Attributes.h"

namespace zel {

void Button::setPictureName(const std::string& picture, const std::string& pressedPicture) {
    setBackground(picture);
    // The pressed picture is replaced even when only one name is given, so an earlier one does not
    // linger.
    _pressedBackground = Picture(pressedPicture);
}

void Button::applyAttributes(const Attributes& attributes) {
    Label::applyAttributes(attributes);
    if (attributes.has("pressedBackground")) _pressedBackground = Picture(attributes.text("pressedBackground"));
    if (attributes.has("greyedBackground")) _greyedBackground = Picture(attributes.text("greyedBackground"));
}

void Button::copyState(const Widget& source) {
    Label::copyState(source);
    _pressedBackground = static_cast<const Button&>(source)._pressedBackground;
    _greyedBackground = static_cast<const Button&>(source)._greyedBackground;
}

// Grey goes before pressed, so a greyed button with its own picture does not change under a touch.
const Picture& Button::getShownBackground() const {
    if (isDrawnGrey() && _greyedBackground) return _greyedBackground;
    return isPressed() && _pressedBackground ? _pressedBackground : Label::getShownBackground();
}

void Button::findFaults(std::vector<std::string>& faults) {
    Label::findFaults(faults);
    _pressedBackground.findFaults(faults);
    _greyedBackground.findFaults(faults);
}

}  // namespace zel
