/*
 * Selecting a button first clears its rivals, then selects the button itself. Clearing passes
 * false, which skips the search, so the calls do not go round in circles.
 */
#include "platform/ui/RadioButton.h"

#include "platform/ui/UI.h"
#include "platform/ui/format/Attributes.h"

namespace zel {

void RadioButton::setSelected(bool selected) {
    if (auto scope = getParentWidget(); selected && scope) {
        while (!_group.empty() && !scope.as<UI>() && scope->getParentWidget()) scope = scope->getParentWidget();
        // Gathered before any is cleared, and held weakly: if clearing one destroys another, that
        // one is skipped.
        std::vector<Weak<RadioButton>> rivals;
        collectRivals(*scope, rivals);
        for (const auto& rival : rivals) {
            if (rival) rival->setSelected(false);
        }
    }
    Checkbox::setSelected(selected);
}

void RadioButton::collectRivals(const Widget& scope, std::vector<Weak<RadioButton>>& rivals) const {
    for (const auto child : scope.getWidgets()) {
        const auto radio = child.as<RadioButton>();
        // Siblings are rivals only when their groups match, so a button without a group leaves one
        // with a group alone.
        if (radio && radio.get() != this && radio->_group == _group) rivals.emplace_back(radio);
        if (!_group.empty() && !child.as<UI>()) collectRivals(*child, rivals);
    }
}

void RadioButton::applyAttributes(const Attributes& attributes) {
    Checkbox::applyAttributes(attributes);
    attributes.read("group", _group);
}

void RadioButton::copyState(const Widget& source) {
    Checkbox::copyState(source);
    _group = static_cast<const RadioButton&>(source)._group;
}

}  // namespace zel
