/*
 * Shows a long list through a few cells that move from item to item. Each layout works out a
 * `Grid` from the view, finds the range of indexes in sight, releases the cells outside it to a
 * spare list and fills the rest from there. Changes to the count, the lanes or the data only mark
 * cells stale; the next `syncCells` fills them again through "ItemRemove" and "ItemAdd". Handlers
 * of those events may call back into the view, so the code reads its state again after raising
 * them.
 */
#include "platform/ui/scroll/PagedGridView.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Numbers.h"
#include "platform/ui/format/Attributes.h"

namespace zel {
namespace {

/// Rounding in a view's length does not cost it a line.
constexpr float LINE_TOLERANCE = 0.01F;

// Three of 100 with gaps of 10 span 320. None span 0, not a negative gap.
float spanOf(int count, float length, float gap) {
    return count > 0 ? static_cast<float>(count) * (length + gap) - gap : 0;
}

}  // namespace

void PagedGridView::applyAttributes(const Attributes& attributes) {
    TemplateList::applyAttributes(attributes);
    const std::string_view lanes = isVertical() ? "columns" : "rows";
    if (attributes.has(lanes)) _lanes = std::max(1, attributes.integer(lanes));
    if (Size cell; attributes.readPair("cell", cell)) _cellSize = cell;
}

// Cells are copies of the old template, so both those shown and the spare ones must go before the
// new one is set.
void PagedGridView::setItemTemplate(Ptr<const Widget> pattern) {
    destroyCells();
    TemplateList::setItemTemplate(pattern);
}

void PagedGridView::onDestroy() {
    // The window that listens may be half gone.
    clearEvent(ItemRemove);
    destroyCells();
    TemplateList::onDestroy();
}

// Takes the first entry anew each time, as a handler of "ItemRemove" may change the map. Released
// cells land among the spare ones, which are destroyed next.
void PagedGridView::destroyCells() {
    while (!_cells.empty()) releaseCell(_cells.begin()->first);
    for (const auto& cell : std::exchange(_spareCells, {})) cell->destroy();
}

void PagedGridView::setItemCount(int count) {
    _itemCount = std::max(0, count);
    markAllStale();
}

void PagedGridView::setLanes(int lanes) {
    _lanes = std::max(1, lanes);
    markAllStale();
}

void PagedGridView::reset() {
    markAllStale();
    updateLayout();
}

void PagedGridView::reset(int count) {
    setItemCount(count);
    updateLayout();
}

// An index with no cell in use has nothing to mark; it is filled when it comes into view.
void PagedGridView::resetItem(int index) {
    if (const auto cell = findIn(_cells, index)) cell->isStale = true;
    requestLayout();
    updateLayout();
}

// Every cell in view is refilled, since each later item now answers to an index one lower. The
// data behind the handler must be shortened before the next layout.
void PagedGridView::notifyItemRemove(int index) {
    if (index >= 0 && index < _itemCount) setItemCount(_itemCount - 1);
}

void PagedGridView::markAllStale() {
    for (auto& [index, cell] : _cells) cell.isStale = true;
    requestLayout();
}

// Lays out first, so a count or offset just set is already reflected in the cells.
Ptr<Widget> PagedGridView::getVisitItem(int index) {
    updateLayout();
    const auto cell = findIn(_cells, index);
    return cell ? Ptr<Widget>(cell->widget) : nullptr;
}

std::map<int, Ptr<Widget>> PagedGridView::getVisitItems() {
    updateLayout();
    std::map<int, Ptr<Widget>> items;
    for (const auto& [index, cell] : _cells) items.emplace(index, cell.widget);
    return items;
}

int PagedGridView::getBeginIndex() {
    const auto [begin, end] = indexesInView();
    // The range excludes its end, so equal bounds mean that nothing is in view.
    return begin < end ? begin : -1;
}

int PagedGridView::getEndIndex() {
    const auto [begin, end] = indexesInView();
    return begin < end ? end - 1 : -1;
}

Size PagedGridView::getItemSize() {
    updateLayout();
    return shownGrid().cell;
}

void PagedGridView::jumpToChildByIndex(int index) {
    updateLayout();
    jumpToOffset(shownGrid().startOf(index));
}

void PagedGridView::scrollToChildByIndex(int index, double seconds) {
    updateLayout();
    const Grid grid = shownGrid();
    scrollToOffset(offsetShowing(grid.startOf(index), grid.lineLength), seconds);
}

void PagedGridView::scrollChildToStart(int index, double seconds) {
    updateLayout();
    scrollToOffset(shownGrid().startOf(index), seconds);
}

// Geometry.

PagedGridView::Grid PagedGridView::shownGrid() const {
    const Size view = getViewArea().size();
    const float laidAcross = breadthOf(getInnerContainer()->getContentSize());
    if (laidAcross <= 0 || laidAcross >= breadthOf(view)) return gridFor(view);
    // The lanes are counted in the full view and only their breadth is narrowed; otherwise a bar
    // that appears could cost the grid a lane.
    return gridFor(sizeOf(lengthOf(view), laidAcross), gridFor(view).lanes);
}

PagedGridView::Grid PagedGridView::gridFor(Size view, std::optional<int> lanes) const {
    const Size gap(getBox().gap.x, getBox().gap.y);
    Grid grid{.laneGap = breadthOf(gap), .lineGap = lengthOf(gap)};
    // One gap more lets each lane count as a cell and a gap: a breadth of 320 with cells of 100
    // and gaps of 10 gives 330 / 110, so 3 lanes, each 330 / 3 - 10 = 100 broad.
    const float room = breadthOf(view) + grid.laneGap;
    const bool fillsWithLanes = _cellSize && isVertical() && room != UNBOUNDED;
    const int lanesThatFit = fillsWithLanes ? toInt(ratioOr(room, breadthOf(*_cellSize) + grid.laneGap)) : 1;
    // A count passed in wins over one that was set, and that over what fits. The result must be at
    // least 1, as other methods divide by it.
    grid.lanes = lanes.value_or(_lanes.value_or(std::max(1, lanesThatFit)));
    grid.laneBreadth = std::max(0.0F, room / static_cast<float>(grid.lanes) - grid.laneGap);
    // The cell gets a whole number for its breadth, and `placeCell` splits what is left over in
    // the lane.
    grid.cell = cellSizeIn(std::floor(grid.laneBreadth), view);
    grid.lineLength = lengthOf(grid.cell);
    return grid;
}

// A fixed cell size wins over the template; with neither, the size is empty.
Size PagedGridView::cellSizeIn(float laneBreadth, Size view) const {
    const auto pattern = getItemTemplate();
    if (_cellSize || !pattern) return _cellSize.value_or(Size());
    const Box& box = pattern->getBox();
    const Size natural = pattern->measure(isVertical() ? laneBreadth : UNBOUNDED);
    // Across, a template without an extent of its own is stretched to the lane, unless the lane
    // has no limit to stretch to.
    const bool keepsBreadth = (isVertical() ? box.width : box.height) || laneBreadth == UNBOUNDED;
    // Along the scroll direction, only a paged view stretches such a template, so that one line
    // fills the view.
    const bool keepsLength = (isVertical() ? box.height : box.width) || !isPaged();
    return sizeOf(lengthOf(keepsLength ? natural : view), keepsBreadth ? breadthOf(natural) : laneBreadth);
}

Size PagedGridView::measureInner(float width) {
    const Size view = getViewArea().size();
    return measureGrid(gridFor(isVertical() ? Size(width, view.height) : Size(view.width, UNBOUNDED)));
}

Size PagedGridView::measureInnerBesideBar(float breadth) {
    // Narrowed to leave the bar its room, it keeps its lanes and gives up only what lies between them.
    const Size view = getViewArea().size();
    const int lanes = gridFor(view).lanes;
    return measureGrid(gridFor(isVertical() ? Size(breadth, view.height) : Size(view.width, UNBOUNDED), lanes));
}

// Gives where the first cell begins and the last used lane's cell ends. With 3 lanes of 110, gaps
// of 10 and cells of 100 that is 5 and 345. The rounding must match that of `placeCell`.
ScrollView::Across PagedGridView::rowsAcrossAt(float breadth) {
    // Worked out, not laid out: a cell given another size would ask for another layout.
    const Size view = getViewArea().size();
    const Grid grid = gridFor(sizeOf(lengthOf(view), breadth), gridFor(view).lanes);
    // Fewer items than lanes reach only as far as the items go.
    const int lanes = std::min(grid.lanes, _itemCount);
    if (lanes <= 0) return {};
    const float cell = breadthOf(grid.cell);
    const float inLane = (grid.laneBreadth - cell) / 2;
    const float lastLane = static_cast<float>(lanes - 1) * (grid.laneBreadth + grid.laneGap);
    return {std::round(inLane), std::round(lastLane + inLane) + cell};
}

Size PagedGridView::measureGrid(const Grid& grid) const {
    const Size view = getViewArea().size();
    // A line begun counts whole: 7 items in 3 lanes take 3 lines.
    const int lines = _itemCount / grid.lanes + (_itemCount % grid.lanes > 0 ? 1 : 0);
    // Asked without a limit on breadth, the cell tells what it needs, not what it would be
    // stretched to.
    const float cellBreadth = breadthOf(isVertical() ? gridFor({UNBOUNDED, view.height}).cell : grid.cell);
    return sizeOf(spanOf(lines, grid.lineLength, grid.lineGap), spanOf(grid.lanes, cellBreadth, grid.laneGap));
}

std::optional<float> PagedGridView::endOfWholeItemsWithin(float length, float breadth, float /*from*/) {
    // Its lines are all alike, so wherever it rests on one as many show.
    const Grid grid = gridFor(sizeOf(length, breadth));
    if (grid.pitch() < 1) return std::nullopt;
    // For a length of 330, lines of 100 and gaps of 10, this is 340 / 110, so 3 lines, which end
    // at 320.
    const int lines = toInt(std::floor((length + grid.lineGap) / grid.pitch() + LINE_TOLERANCE));
    return lines > 0 ? std::optional(spanOf(lines, grid.lineLength, grid.lineGap)) : std::nullopt;
}

PagedGridView::IndexRange PagedGridView::indexesBetween(const Grid& grid, float from, float to) const {
    if (grid.pitch() < 1 || to <= from) return {};
    const auto firstOfLine = [&](double line) { return std::clamp(toInt(line * grid.lanes), 0, _itemCount); };
    // Adding the gap to `from` leaves out a line of which only the gap after it is still in view.
    return {firstOfLine(std::floor((from + grid.lineGap) / grid.pitch())), firstOfLine(std::ceil(to / grid.pitch()))};
}

PagedGridView::IndexRange PagedGridView::indexesInView() {
    // Without rounding, an offset of 110.3 in a view of 330 would count a line that starts at 440,
    // though only a fraction of it shows.
    const float offset = std::round(getScrollOffset());
    return indexesBetween(shownGrid(), offset, offset + getViewLength());
}

// Cells.

void PagedGridView::onViewportChanged() {
    // A handler that asks for a size, or changes the list, comes back here. That waits for the next layout.
    _wasInterrupted = _isSyncing;
    // A nested call finds the flag set and returns, having noted the interruption for the outer
    // call to act on.
    if (std::exchange(_isSyncing, true)) return;
    guarded([this] { syncCells(); });
    _isSyncing = false;
    if (_wasInterrupted) requestLayout();
}

void PagedGridView::syncCells() {
    const Grid grid = shownGrid();
    const Rect seen = getViewport();
    // The container's y runs up, so the distance from the top is its height less the viewport's
    // top.
    const float from = isVertical() ? getInnerContainer()->getContentSize().height - seen.top() : seen.x;
    const auto [begin, end] = indexesBetween(grid, from, from + lengthOf(seen.size()));

    // Collected first, because `releaseCell` takes entries out of the map that this loop walks.
    std::vector<int> leaving;
    for (const auto& [index, cell] : _cells) {
        if (index < begin || index >= end || cell.widget->isRetired()) leaving.push_back(index);
    }
    // Released before any are filled, so the same pass can use these widgets again instead of
    // cloning more.
    for (const int index : leaving) releaseCell(index);

    // The count and the view's own state are read on each turn, as a handler may shorten the list
    // or destroy the view.
    for (int index = begin; index < std::min(end, _itemCount) && !isRetired(); ++index) {
        const auto cell = findIn(_cells, index);
        if (cell && !cell->isStale) {
            placeCell(*cell->widget, index, grid);
        } else {
            fillCell(index, grid);
        }
    }
}

void PagedGridView::releaseCell(int index) {
    // Taken out before the event, so a handler that looks for this index no longer finds it.
    const auto entry = _cells.extract(index);
    if (!entry || entry.mapped().widget->isRetired()) return;
    const Shared<Widget>& cell = entry.mapped().widget;
    raise(ItemRemove, {{}, index, cell});
    // The handler may have destroyed the cell, which then must not be kept as a spare.
    if (cell->isRetired()) return;
    cell->removeFromParent();
    _spareCells.push_back(cell);
}

void PagedGridView::fillCell(int index, const Grid& grid) {
    Shared<Widget> cell;
    if (const auto shown = findIn(_cells, index)) {
        // It stays in the tree, so a finger that rests on it is not disturbed.
        cell = shown->widget;
        raise(ItemRemove, {{}, index, cell});
    } else {
        if (_spareCells.empty()) _spareCells.push_back(cloneTemplate());
        cell = std::move(_spareCells.back());
        _spareCells.pop_back();
        // `placeCell` sets the position, so the container's flow must leave the cell alone.
        cell->editBox().floats = true;
        getInnerContainer()->addChild(cell);
    }
    // The fresh entry is not stale. It is stored before "ItemAdd", so a handler that marks the
    // cells stale again is not overruled.
    _cells.insert_or_assign(index, Cell{cell});
    // Otherwise, subscriptions made for the item shown before would still answer for this one.
    cell->clearEventsInTree();
    cell->setVisible(true);
    placeCell(*cell, index, grid);
    raise(ItemAdd, {{}, index, cell});
}

void PagedGridView::placeCell(Widget& cell, int index, const Grid& grid) const {
    // Set only when it differs, since a new size asks for another layout.
    if (cell.getBox().width != grid.cell.width || cell.getBox().height != grid.cell.height) cell.setSize(grid.cell);
    const float lane = static_cast<float>(index % grid.lanes) * (grid.laneBreadth + grid.laneGap);
    const float across = std::round(lane + (grid.laneBreadth - breadthOf(grid.cell)) / 2);
    const Vec2 fromTopLeft = isVertical() ? Vec2(across, grid.startOf(index)) : Vec2(grid.startOf(index), across);
    const Vec2 anchor = cell.getAnchorPoint();
    const float top = getInnerContainer()->getContentSize().height - fromTopLeft.y;
    // The position is that of the anchor, with y up: in a content 500 high, a cell 100 high that
    // starts at 110 has its top at 390, and an anchor at half its height lies at 340.
    cell.setPosition(fromTopLeft.x + grid.cell.width * anchor.x, top - grid.cell.height * (1 - anchor.y));
}

}  // namespace zel
