/*
 * Keeps one selected flag and lets it choose the background, icon and text colour, each falling
 * back to the label's own when no selected variant is set.
 */
#include "platform/ui/Checkbox.h"

#include "platform/ui/format/Attributes.h"

namespace zel {

void Checkbox::setSelected(bool selected) {
    // Stores the new value and compares the old one, so setting the same state again raises
    // nothing.
    if (std::exchange(_isSelected, selected) == selected) return;
    // The look and the flag are up to date before handlers run, so they may query the checkbox.
    refreshLook();
    raise(SelectedChanged, {{}, selected});
}

void Checkbox::applyAttributes(const Attributes& attributes) {
    if (attributes.has("selectedIcon")) _selectedIcon = Picture(attributes.text("selectedIcon"));
    if (attributes.has("selectedBackground")) _selectedBackground = Picture(attributes.text("selectedBackground"));
    if (ColourValue color; attributes.readColor("selectedColor", color)) _selectedColor = color;
    // Written straight to the field, so the initial state does not raise SelectedChanged.
    attributes.read("selected", _isSelected);
    Label::applyAttributes(attributes);
}

void Checkbox::copyState(const Widget& source) {
    const auto& checkbox = static_cast<const Checkbox&>(source);
    _selectedIcon = checkbox._selectedIcon;
    _selectedBackground = checkbox._selectedBackground;
    _selectedColor = checkbox._selectedColor;
    _isSelected = checkbox._isSelected;
    Label::copyState(source);
}

const Picture& Checkbox::getShownBackground() const {
    return _isSelected && _selectedBackground ? _selectedBackground : Label::getShownBackground();
}

const Picture& Checkbox::getShownIcon() const {
    return _isSelected && _selectedIcon ? _selectedIcon : Label::getShownIcon();
}

ColourValue Checkbox::getShownTextColor() const {
    return _isSelected && _selectedColor ? *_selectedColor : Label::getShownTextColor();
}

}  // namespace zel
