/*
 * Keeps difficulty numbers equal to cell numbers by placing an invisible spacer at each end of the
 * list. reset() sizes and fills the cells, centreOn() scrolls to one and remembers the offset, and
 * takeSnap() turns the offset after a drag back into a difficulty. reset() has to come first,
 * since the count and the measured cells depend on it.
 */
#include "zelgame/extraterritorialWar/view/DifficultyCarousel.h"

#include <cmath>

#include "platform/ui/scroll/ListView.h"

namespace {

/// Cell 0 and the last are spacers.
constexpr int SPACERS = 2;

}  // namespace

DifficultyCarousel::DifficultyCarousel(Ptr<zel::ListView> list, Ptr<zel::Widget> leftArrow, Ptr<zel::Widget> rightArrow)
    : _list(std::move(list)), _left(std::move(leftArrow)), _right(std::move(rightArrow)) {}

bool DifficultyCarousel::reset(int count, const FillCell& fill) {
    // Five difficulties take seven cells, with the spacers at 0 and 6. The cells are refilled even
    // when their number stays.
    const bool changed = _list->getItemCount() != count + SPACERS;
    _count = count;
    if (changed) _list->setItemCount(count + SPACERS);
    for (int cell = 0; cell < count + SPACERS; ++cell) {
        const auto widget = _list->getItem(cell);
        const bool isSpacer = cell == 0 || cell == count + 1;
        // A hidden spacer would take no room, so it stands there invisible.
        widget->setOpacity(isSpacer ? 0 : 255);
        widget->setTouchEnabled(!isSpacer);
        if (!isSpacer) fill(cell, widget);
    }
    _list->adjustLayout();
    return changed;
}

Ptr<zel::Widget> DifficultyCarousel::cellOf(int difficulty) const {
    if (difficulty < 1 || difficulty > _count) return nullptr;
    return _list->getItem(difficulty);
}

float DifficultyCarousel::cellWidth() const {
    const auto first = _list->getItem(0);
    return first ? first->getWidth() : 0;
}

float DifficultyCarousel::pitchSpacing() const {
    const auto first = _list->getItem(0);
    const auto second = _list->getItem(1);
    if (!first || !second) return 0;
    // Measured from the placed cells: positions 0 and 110 with a width of 100 give 10.
    return second->getPosition().x - first->getPosition().x - first->getWidth();
}

void DifficultyCarousel::centreOn(int difficulty) {
    // The positions must be current before the spacing is measured. With width 100 and spacing 10,
    // difficulty 3 lies at offset 220.
    _list->adjustLayout();
    const float offset = static_cast<float>(difficulty - 1) * (cellWidth() + pitchSpacing());
    _list->jumpToOffset(offset);
    // Read back from the list, so later comparisons use the offset it really took.
    _snappedAt = _list->getScrollOffset();
    _left->setVisible(difficulty > 1);
    _right->setVisible(difficulty < _count);
}

int DifficultyCarousel::snapIndex(float offset, float cellWidth, float spacing) {
    // With width 100 and spacing 10, offset 160 gives 2 and 170 gives 3. Rounding down matters
    // left of the start: -70 gives 0, where a bare cast would give 1.
    return static_cast<int>(std::floor(offset / (cellWidth + spacing + 1) + 0.5)) + 1;
}

void DifficultyCarousel::noteScrolling() {
    if (_list->getScrollOffset() != _snappedAt) _isDragged = true;
}

std::optional<int> DifficultyCarousel::takeSnap() {
    if (!_isDragged) return std::nullopt;
    // Cleared before the offset test, so a drag that returns to its start does not stay marked.
    _isDragged = false;
    if (_list->getScrollOffset() == _snappedAt) return std::nullopt;
    return snapIndex(_list->getScrollOffset(), cellWidth(), pitchSpacing());
}
