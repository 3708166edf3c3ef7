/*
 * Updates the layout once, then walks the visible widgets from the root down and writes a line for
 * each fault, a parent's before its children's. Whether lying off the screen counts as a fault is
 * decided on the way down and handed on to the children.
 */
#include "platform/ui/Inspection.h"

#include <fmt/core.h>

#include "platform/ui/WidgetManager.h"
#include "platform/ui/format/LayoutReader.h"

namespace zel {

namespace {

bool isOffScreen(const Rect& rect) {
    // On a screen 800 wide a right edge at 802 still passes, and one at 803 is reported.
    constexpr float SLACK = 2;
    const auto screen = WidgetManager::get().getScreenSize();
    return !rect.isEmpty() && (rect.x < -SLACK || rect.y < -SLACK || rect.right() > screen.width + SLACK ||
                               rect.top() > screen.height + SLACK);
}

void inspectTree(Widget& widget, bool mustBeOnScreen, std::vector<std::string>& report) {
    if (!widget.isVisible()) return;
    std::vector<std::string> faults;
    widget.findFaults(faults);
    const auto rect = widget.getDerivedRect();
    mustBeOnScreen = mustBeOnScreen && !widget.isMovedByCode() && widget.getNumberOfRunningActions() == 0;
    if (mustBeOnScreen && isOffScreen(rect)) {
        faults.emplace_back("it reaches off the screen");
        // The children of a misplaced widget mostly lie off the screen with it, so only the
        // outermost is reported.
        mustBeOnScreen = false;
    }
    for (const auto& fault : faults) {
        report.push_back(fmt::format("{}: {} {} ({:.0f} x {:.0f} at {:.0f}, {:.0f}): {}",
                                     widget.getAttributes().text(PLACE_ATTRIBUTE, "made by code"), widget.getType(),
                                     widget.getName().empty() ? "in " + widget.getPath() : widget.getPath(), rect.width,
                                     rect.height, rect.x, rect.y, fault));
    }
    // Walks a vector of its own, so the loop stays valid should a call change the widget's
    // children.
    for (const auto child : std::vector(widget.getWidgets())) {
        inspectTree(*child, mustBeOnScreen && !widget.isClippingEnabled(), report);
    }
}

}  // namespace

std::vector<std::string> inspectWidgets(Widget& root) {
    root.updateLayout();
    std::vector<std::string> report;
    inspectTree(root, true, report);
    return report;
}

}  // namespace zel
