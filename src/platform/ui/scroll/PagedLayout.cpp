/*
 * Keeps plain frames and tells, as the view moves over them, which come into it and which go; it
 * makes no widgets itself. Adding or clearing changes the frames and their joint extent and asks
 * for a layout. That layout takes the extent as the size of the content, places the container and
 * ends in onViewportChanged, which compares each frame with the viewport and raises the events. A
 * handler of an entering area can pass its event on to placeItem.
 */
#include "platform/ui/scroll/PagedLayout.h"

#include <algorithm>

namespace zel {

void PagedLayout::addItem(int id, Vec2 position, Size size) {
    const Rect frame(position, size);
    _areas.push_back({id, frame});
    _extent = {std::max(_extent.width, frame.right()), std::max(_extent.height, frame.top())};
    requestLayout();
}

// Y grows upwards, so the whole height is summed first and the areas are then cut off from the
// top. The sum starts at minus one gap because n items have n - 1 gaps: heights 30 and 50 with a
// gap of 10 give 90, and the areas span 60 to 90 and 0 to 50.
void PagedLayout::setItems(const std::vector<std::pair<int, float>>& idsAndHeights) {
    clearAllItems();
    updateLayout();
    const float width = getContentArea().width;
    float bottom = -getBox().gap.y;
    for (const auto& [id, height] : idsAndHeights) bottom += height + getBox().gap.y;
    for (const auto& [id, height] : idsAndHeights) {
        addItem(id, {0, bottom - height}, {width, height});
        bottom -= height + getBox().gap.y;
    }
}

void PagedLayout::clearAllItems() {
    _extent = {};
    // The list is emptied before any event is raised, so a handler that adds areas fills the new
    // list and does not disturb this loop.
    for (const Area& area : std::exchange(_areas, {})) {
        if (area.shownAt) raise(ItemLeave, {{}, area.id, area.shownAt->origin(), area.shownAt->size()});
    }
    requestLayout();
}

bool PagedLayout::isItemInView(int id) {
    updateLayout();
    const auto area = std::ranges::find(_areas, id, &Area::id);
    return area != _areas.end() && area->shownAt;
}

float PagedLayout::getItemOffset(int id) const {
    const auto area = std::ranges::find(_areas, id, &Area::id);
    if (area == _areas.end()) return 0;
    return isVertical() ? _extent.height - area->frame.top() : area->frame.x;
}

void PagedLayout::placeItem(Ptr<Widget> widget, const AreaEvent& area) {
    if (widget->getParentWidget() != getInnerContainer()) getInnerContainer()->addChild(widget);
    widget->editBox().floats = true;
    widget->setSize(area.size);
    const Vec2 anchor = widget->getAnchorPoint();
    widget->setPosition(area.position + Vec2(area.size.width * anchor.x, area.size.height * anchor.y));
}

void PagedLayout::leave(std::size_t index) {
    const Rect frame = *std::exchange(_areas[index].shownAt, std::nullopt);
    raise(ItemLeave, {{}, _areas[index].id, frame.origin(), frame.size()});
}

void PagedLayout::onViewportChanged() {
    // An extent of 100 in a container of 300 is lifted by 200.
    const Vec2 lift(0, getInnerContainer()->getContentSize().height - _extent.height);
    const auto frameOf = [&](const Area& area) { return Rect(area.frame.origin() + lift, area.frame.size()); };

    // Those that leave go first, so that their widgets can serve those that enter. Handlers may change the areas.
    for (std::size_t index = 0; index < _areas.size(); ++index) {
        const Area& area = _areas[index];
        // An area that has moved leaves even if it is still in view; the second loop then reports
        // it at its new place.
        if (area.shownAt && (area.shownAt != frameOf(area) || !frameOf(area).intersects(getViewport()))) leave(index);
    }
    for (std::size_t index = 0; index < _areas.size(); ++index) {
        Area& area = _areas[index];
        if (area.shownAt || !frameOf(area).intersects(getViewport())) continue;
        area.shownAt = frameOf(area);
        raise(ItemEnter, {{}, area.id, area.shownAt->origin(), area.shownAt->size()});
    }
}

}  // namespace zel
