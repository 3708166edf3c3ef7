/*
 * Finds, replaces and copies the patterns of a list's items; cloneTemplate picks through
 * getItemTemplate, so both follow one rule.
 */
#include "platform/ui/scroll/TemplateList.h"

#include <fmt/core.h>

namespace zel {

Ptr<Widget> TemplateList::getItemTemplate(std::string_view name) const {
    for (const auto& pattern : _templates) {
        if (name.empty() || pattern->getName() == name) return pattern;
    }
    return nullptr;
}

void TemplateList::setItemTemplate(Ptr<const Widget> pattern) {
    // The earlier templates all go, and their names are no longer found.
    _templates = {pattern->clone()};
    requestLayout();
}

Shared<Widget> TemplateList::cloneTemplate(std::string_view name) const {
    const auto pattern = getItemTemplate(name);
    if (!pattern) fail(fmt::format("the list \"{}\" has no template \"{}\"", getPath(), name));
    const auto copy = pattern->clone();
    // A hidden pattern still has to give an item that shows.
    copy->setVisible(true);
    return copy;
}

}  // namespace zel
