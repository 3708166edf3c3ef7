#include "platform/ui/Button.h"

#include "platform/ui/format/Attributes.h"

namespace zel {

void Button::setPictureName(const std::string& picture, const std::string& pressedPicture) {
    setBackground(picture);
    _pressedBackground = Picture(pressedPicture);
}

void Button::applyAttributes(const Attributes& attributes) {
    Label::applyAttributes(attributes);
    if (attributes.has("pressedBackground")) _pressedBackground = Picture(attributes.text("pressedBackground"));
}

void Button::copyState(const Widget& source) {
    Label::copyState(source);
    _pressedBackground = static_cast<const Button&>(source)._pressedBackground;
}

const Picture& Button::getShownBackground() const {
    return isPressed() && _pressedBackground ? _pressedBackground : Label::getShownBackground();
}

void Button::findFaults(std::vector<std::string>& faults) {
    Label::findFaults(faults);
    _pressedBackground.findFaults(faults);
}

}  // namespace zel
