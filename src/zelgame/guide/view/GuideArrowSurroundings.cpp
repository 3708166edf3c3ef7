#include "zelgame/guide/view/GuideArrowSurroundings.h"

#include "platform/ui/UI.h"

namespace GuideArrowSurroundings {

namespace {

/// A tappable widget counts while it is no larger than this many times the target, each way.
constexpr float LARGEST_SHARE = 2;

/// The window the target stands in: its nearest holder that is a window's root. None for a widget of the bare screen.
Ptr<zel::Widget> windowOf(zel::Widget& target) {
    for (auto holder = target.getParentWidget(); holder; holder = holder->getParentWidget()) {
        if (holder.as<zel::UI>()) return holder;
    }
    return nullptr;
}

bool isAround(zel::Widget& widget, zel::Widget& target, engine::Size targetSize) {
    if (&widget == &target || !widget.isTouchEnabled()) return false;
    if (target.isDescendantOf(widget) || widget.isDescendantOf(target)) return false;
    const engine::Size size = widget.getSize();
    return size.width <= targetSize.width * LARGEST_SHARE && size.height <= targetSize.height * LARGEST_SHARE;
}

void collect(zel::Widget& from, zel::Widget& target, engine::Size targetSize, std::vector<engine::Rect>& boxes) {
    for (const auto& child : from.getWidgets()) {
        if (!child->isVisible()) continue;
        if (isAround(*child, target, targetSize)) boxes.push_back(child->getDerivedRect());
        collect(*child, target, targetSize, boxes);
    }
}

}  // namespace

std::vector<engine::Rect> tappablesAround(zel::Widget& target) {
    std::vector<engine::Rect> boxes;
    if (const auto window = windowOf(target)) collect(*window, target, target.getSize(), boxes);
    return boxes;
}

float coveredArea(const std::vector<engine::Rect>& parts, const std::vector<engine::Rect>& boxes) {
    float covered = 0;
    for (const engine::Rect& box : boxes) {
        for (const engine::Rect& part : parts) {
            const engine::Rect shared = part.intersection(box);
            if (!shared.isEmpty()) covered += shared.width * shared.height;
        }
    }
    return covered;
}

}  // namespace GuideArrowSurroundings
