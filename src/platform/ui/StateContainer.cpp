/*
 * Switches children on and off by matching one state number against the page numbers in their
 * attributes, which are read afresh on each use. The state may be set before there are children,
 * so it is applied again once loading is over. In a stacked flow, the measured size counts just
 * the children that belong to the state.
 */
#include "platform/ui/StateContainer.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/ui/Arrangement.h"
#include "platform/ui/format/Attributes.h"

namespace zel {

namespace {

std::vector<float> pagesOf(const Widget& child) {
    return child.getAttributes().numbers("page");
}

bool isOnPage(const Widget& child, int state) {
    return std::ranges::count(pagesOf(child), static_cast<float>(state)) > 0;
}

}  // namespace

void StateContainer::setState(int state) {
    _state = state;
    for (const auto child : getWidgets()) {
        // Children without pages are skipped, so they keep whatever visibility they have.
        if (!pagesOf(*child).empty()) child->setVisible(isOnPage(*child, state));
    }
}

Ptr<Widget> StateContainer::getPage(int state) const {
    for (const auto child : getWidgets()) {
        if (isOnPage(*child, state)) return child;
    }
    return nullptr;
}

Size StateContainer::measureContent(float maxWidth) {
    if (getBox().flow != Flow::Stack) return Widget::measureContent(maxWidth);
    auto shown = getWidgets();
    std::erase_if(shown, [&](Ptr<Widget> child) {
        return child->getBox().floats || (!pagesOf(*child).empty() && !isOnPage(*child, getState()));
    });
    return measureStacked(shown, maxWidth);
}

void StateContainer::applyAttributes(const Attributes& attributes) {
    Widget::applyAttributes(attributes);
    if (attributes.has("state")) setState(attributes.integer("state"));
}

void StateContainer::copyState(const Widget& source) {
    Widget::copyState(source);
    setState(static_cast<const StateContainer&>(source).getState());
}

void StateContainer::onLoaded() {
    for (const auto child : getWidgets()) {
        // Without a set state, the first child with pages decides: `page` "2 3" gives state 2.
        if (const auto pages = pagesOf(*child); !_state && !pages.empty()) _state = toInt(pages.front());
    }
    setState(getState());
}

}  // namespace zel
