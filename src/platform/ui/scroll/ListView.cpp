/*
 * Keeps its items as ordinary children of the inner container, so an item's index is its place
 * among those children and there is no second list to keep in step. Layout gives the items their
 * places, and the scrolling methods read those back through `startOf` as distances from the start
 * of the content.
 */
#include "platform/ui/scroll/ListView.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"

namespace zel {

Ptr<Widget> ListView::insertItem(Ptr<Widget> item, int index) {
    // Only a newcomer is stripped of its own position and alignment, so that the container's flow
    // places it.
    if (getIndexOf(item) < 0) {
        item->editBox().floats = false;
        item->editBox().position.reset();
        item->resetAlignment();
        getInnerContainer()->addChild(item);
    }
    getInnerContainer()->moveChild(item, index);
    return item;
}

void ListView::setItemCount(int count) {
    // Goes from the end, so the indexes still to be removed stay valid.
    for (int index = getItemCount() - 1; index >= std::max(0, count); --index) removeItem(index);
    while (getItemCount() < count) addItem(cloneTemplate());
}

int ListView::getItemCount() const {
    return countOf(getInnerContainer()->getWidgets());
}

Ptr<Widget> ListView::getItem(int index) const {
    return index >= 0 && index < getItemCount() ? getInnerContainer()->getWidgets()[index] : nullptr;
}

int ListView::getIndexOf(Ptr<const Widget> item) const {
    const auto& items = getInnerContainer()->getWidgets();
    const auto found = std::ranges::find(items, item.get(), &Ptr<Widget>::get);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

void ListView::removeItem(int index) {
    // Held weakly because an "ItemRemove" handler may destroy the item itself. An index out of
    // range, such as the -1 of an unknown widget, ends here.
    const Weak<Widget> item = getItem(index);
    if (!item) return;
    raise(ItemRemove, {{}, index, item});
    if (item) item->destroy();
}

void ListView::clearItems() {
    setItemCount(0);
    jumpToTop();
}

void ListView::jumpToChildByIndex(int index) {
    if (const auto item = getItem(index)) jumpToOffset(startOf(*item));
}

void ListView::scrollToChildByIndex(int index, double seconds) {
    if (const auto item = getItem(index))
        scrollToOffset(offsetShowing(startOf(*item), lengthOf(item->getSize())), seconds);
}

void ListView::jumpToShowChildByIndex(int index) {
    const auto item = getItem(index);
    if (!item) return;
    jumpToOffset(offsetShowing(startOf(*item), lengthOf(item->getSize())));
    updateLayout();
}

void ListView::scrollToChildAtStartByIndex(int index, double seconds) {
    // Items added just before the call get their places first, so `startOf` does not read an old
    // one.
    updateLayout();
    if (const auto item = getItem(index)) scrollToOffset(startOf(*item), seconds);
}

int ListView::getWholeItemsInView() {
    constexpr float TOLERANCE = 0.5F;
    const auto first = getItem(0);
    if (!first) return 0;
    const float gap = isVertical() ? getBox().gap.y : getBox().gap.x;
    // The last item needs no gap after it, so one gap is added to the view: a view of 320 with
    // items of 100 and gaps of 10 gives 330 / 110, so 3. The tolerance keeps that at 3 for a view
    // of 319.6.
    const float pitch = lengthOf(first->getSize()) + gap;
    return pitch > 0 ? static_cast<int>(std::floor((getViewLength() + gap + TOLERANCE) / pitch)) : 0;
}

// The container's y runs up while offsets count from the top: in a content 500 high, an item whose
// top is at 460 starts at 40.
float ListView::startOf(Widget& item) {
    const float innerHeight = getInnerSize().height;
    const Rect frame = item.getBoundingBox();
    return isVertical() ? innerHeight - frame.top() : frame.x;
}

}  // namespace zel
