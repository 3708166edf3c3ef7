// A label that a click switches on and off.
#pragma once

#include "platform/ui/Label.h"

namespace zel {

/// A click changes it and raises "SelectedChanged" before "Clicked".
class Checkbox : public Label {
public:
    static constexpr std::string_view TYPE = "Checkbox";

    Checkbox() { setTouchEnabled(true); }

    /// A change raises "SelectedChanged".
    virtual void setSelected(bool selected);
    bool isSelected() const { return _isSelected; }

protected:
    void applyAttributes(const Attributes& attributes) override;
    void copyState(const Widget& source) override;
    void onClick() override { setSelected(!_isSelected); }
    const Picture& getShownBackground() const override;
    const Picture& getShownIcon() const override;
    ColourValue getShownTextColor() const override;

private:
    Picture _selectedIcon;
    Picture _selectedBackground;
    std::optional<ColourValue> _selectedColor;
    bool _isSelected = false;
};

}  // namespace zel
