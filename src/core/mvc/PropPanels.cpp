/*
 * Moves a widget onto a masked panel of its own at the top order, and records in `_lifted` what
 * `putBack` needs to return it. The records form a stack that can also be left from the middle.
 */
#include "core/mvc/PropPanels.h"

#include <algorithm>

#include "core/ui/UIDefine.h"
#include "platform/ui/UI.h"

Ptr<zel::Widget> PropPanels::lift(zel::Widget& root, zel::Widget& widget, const PropPanelOptions& options) {
    // A widget that is already up goes home first; otherwise the old panel would be recorded as
    // its home.
    putBack(&widget);
    const auto panel = root.createChild<zel::UI>("PropPanel");
    panel->adapScreenSize();
    // Child windows lie in the same root, at their own orders.
    panel->setOrder(UIDefine::UI_ORDER_MAX);
    panel->setMaskColor(options.color);
    panel->setMaskEnabled(true);
    panel->setTouchEnabled(true);
    panel->setSwallowTouches(options.swallow);
    // Recorded before the lines below change the touch state and the parent.
    _lifted.push_back({&widget, panel, widget.getParentWidget(), widget.saveLayoutState(), widget.isTouchEnabled()});

    widget.setTouchEnabled(true);
    widget.setVisible(true);
    widget.reparent(panel);
    if (options.pos) widget.setDerivedPosition(*options.pos);
    return panel;
}

void PropPanels::putBack(Ptr<zel::Widget> widget) {
    const auto isWanted = [&](const Lifted& lifted) { return !widget || lifted.widget.get() == widget.get(); };
    const auto found = std::find_if(_lifted.rbegin(), _lifted.rend(), isWanted);
    if (found == _lifted.rend()) return;
    const Lifted lifted = *found;
    // `base()` of a reverse iterator points one past its element, so the step by `next` makes it
    // hit the found record itself.
    _lifted.erase(std::next(found).base());

    if (lifted.widget && lifted.home) {
        lifted.home->addChild(lifted.widget);
        lifted.widget->restoreLayoutState(lifted.state);
        lifted.widget->setTouchEnabled(lifted.wasTouchable);
        lifted.widget->setVisible(false);
    }
    // Comes last, when the widget has already left the panel.
    if (lifted.panel) lifted.panel->destroy();
}

std::vector<Ptr<zel::Widget>> PropPanels::getDimmingPanels() const {
    std::vector<Ptr<zel::Widget>> panels;
    for (const Lifted& lifted : _lifted) {
        const auto panel = Ptr<zel::Widget>(lifted.panel.get()).as<zel::UI>();
        if (panel && panel->getMaskColor().a > 0) panels.emplace_back(panel);
    }
    return panels;
}
