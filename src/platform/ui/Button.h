// A label that takes clicks and shows another background while it is pressed, and may show another while it is
// greyed.
#pragma once

#include "platform/ui/Label.h"

namespace zel {

class Button : public Label {
public:
    static constexpr std::string_view TYPE = "Button";

    Button() { setTouchEnabled(true); }

    /// Its face; without a pressed picture, the same one serves.
    void setPictureName(const std::string& picture, const std::string& pressedPicture = {});

    void findFaults(std::vector<std::string>& faults) override;

protected:
    void applyAttributes(const Attributes& attributes) override;
    void copyState(const Widget& source) override;
    const Picture& getShownBackground() const override;

private:
    Picture _pressedBackground;
    Picture _greyedBackground;
};

}  // namespace zel
