/*
 * Finds widgets by name within a container and reports, with their path, those that a layout lacks
 * or that have the wrong type.
 */
#include "platform/ui/Handle.h"

#include <fmt/core.h>

namespace zel {

Ptr<Widget> findMember(Ptr<Widget> container, std::string_view name) {
    if (!container || name.empty()) return nullptr;
    if (const auto child = container->getDirectChild(name)) return child;
    for (const auto child : container->getWidgets()) {
        // A named child ends the search in its branch, as what lies below belongs to it, so two
        // named siblings may each hold a member of the same name.
        if (!child->getName().empty()) continue;
        if (const auto member = findMember(child, name)) return member;
    }
    return nullptr;
}

Ptr<Widget> needMember(Ptr<Widget> container, std::string_view name) {
    const auto member = findMember(container, name);
    if (container && !member) fail(fmt::format("the layout of \"{}\" lacks \"{}\"", container->getPath(), name));
    return member;
}

void failMemberType(const Widget& widget) {
    fail(fmt::format("\"{}\" is a {}, which is not what its code needs", widget.getPath(), widget.getType()));
}

}  // namespace zel
