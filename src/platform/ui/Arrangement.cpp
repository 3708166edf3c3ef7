/*
 * Computes sizes and frames for a container's children and returns them, without applying them to
 * the widgets. Line handles rows and columns, Grid handles grids, and stacked children each get
 * the whole area. Measuring and arranging go through the same helpers for lengths and row heights,
 * so a change to one of those affects both passes. Vertical positions count up from the bottom, so
 * columns and grid rows are laid from the top edge downwards.
 */
#include "platform/ui/Arrangement.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/base/Numbers.h"
#include "platform/ui/Widget.h"

namespace zel {

namespace {

using Children = std::vector<Ptr<Widget>>;

/// A stack keeps the room of its hidden children, so that it does not change size with its state.
bool isInFlow(const Widget& child, Flow flow) {
    const auto& box = child.getBox();
    return !box.floats && (flow == Flow::Stack || box.keepsSpace || child.isVisible());
}

Children childrenInFlow(const Widget& container) {
    auto children = container.getWidgets();
    std::erase_if(children, [&](Ptr<Widget> child) { return !isInFlow(*child, container.getBox().flow); });
    return children;
}

/// With its margin.
Size outerSize(Widget& child, float maxWidth) {
    // The margin comes off the width before the child is measured and goes back on after: with 100
    // offered and margins of 10 on both sides, the child is measured at 80, and a result of 70
    // counts as 90. An unbounded width stays unbounded.
    const auto& margin = child.getBox().margin;
    return grown(child.measure(std::max(0.0f, maxWidth - margin.left - margin.right)), margin);
}

float gapsBetween(int count, float gap) {
    // An empty line has no gaps, where the plain formula would give minus one.
    return count > 1 ? static_cast<float>(count - 1) * gap : 0;
}

float sumWithGaps(const std::vector<float>& lengths, float gap) {
    return std::accumulate(lengths.begin(), lengths.end(), gapsBetween(countOf(lengths), gap));
}

/// Where each length starts along a line of `room`.
std::vector<float> spread(const std::vector<float>& lengths, float gap, float room, Justify justify) {
    // For lengths 20 and 30, a gap of 10 and a room of 100, the spare room is 40. Center starts
    // them at 20 and 50, End at 40 and 70, Between at 0 and 70, and Evenly at 13 and 57. When the
    // spare room is negative, Between and Evenly pack from 0, while Center runs over at both ends
    // and End at the beginning.
    const float spare = room - sumWithGaps(lengths, gap);
    const auto count = static_cast<float>(lengths.size());
    float at = justify == Justify::Center ? spare / 2 : justify == Justify::End ? spare : 0;
    if (justify == Justify::Between && count > 1 && spare > 0) gap += spare / (count - 1);
    if (justify == Justify::Evenly && spare > 0) {
        at = spare / (count + 1);
        gap += at;
    }
    std::vector<float> starts;
    for (const float length : lengths) {
        // Only the stored start is rounded; the running position keeps its fraction, so that
        // rounding errors do not add up along the line.
        starts.push_back(std::round(at));
        at += length + gap;
    }
    return starts;
}

Rect frameIn(Widget& child, const Rect& slot, Anchor fallback, bool fillsWidth, bool fillsHeight) {
    const auto& box = child.getBox();
    const auto area = shrunk(slot, box.margin);
    // A child that fills both ways takes its size from the slot and is not measured at all.
    auto size = fillsWidth && fillsHeight ? area.size() : child.measure(area.width);
    if (fillsWidth) size.width = area.width;
    if (fillsHeight) size.height = area.height;
    auto frame = anchored(size, area, box.anchor.value_or(fallback));
    // A set position replaces the anchored place, and the slot then matters only for the size.
    // With a width of 40, an anchor point of 0.5 and a position of 100, the frame starts at 80.
    if (box.position) {
        frame.x = std::round(box.position->x - size.width * child.getAnchorPoint().x);
        frame.y = std::round(box.position->y - size.height * child.getAnchorPoint().y);
    }
    // The offset is added after the rounding, so a fractional offset stays fractional.
    return {frame.origin() + box.offset, size};
}

Rect frameIn(Widget& child, const Rect& slot, Anchor fallback) {
    return frameIn(child, slot, fallback, child.getBox().fillsWidth(), child.getBox().fillsHeight());
}

/// A row or a column. "Length" runs along it.
class Line {
public:
    explicit Line(const Widget& container)
        : _box(container.getBox()), _children(childrenInFlow(container)), _isRow(_box.flow == Flow::Row) {
        // growthOf reads the direction of the line, so this has to run after the members are set.
        for (const auto child : _children) _totalGrowth += growthOf(*child);
    }

    // Finds the length at which each growing child gets at least what it needs, before rounding.
    // With growths of 1 and 2, no minimum sizes and needs of 30 and 100, one unit of growth must
    // be worth 50, so the line asks for 150 and shares it as 50 and 100.
    Size measure(float maxWidth) const {
        const auto shares = lengthsIn(_isRow ? maxWidth : 0, maxWidth);
        float fixedLength = gapsBetween(countOf(_children), gap());
        float lengthPerGrowth = 0;
        float breadth = 0;
        for (std::size_t index = 0; index < _children.size(); ++index) {
            auto& child = *_children[index];
            const float growth = growthOf(child);
            // A growing child in a row is measured at the width it will get, because its height
            // may depend on where its text wraps. One that does not grow gets its natural width,
            // and a child of a column the full width.
            const auto size = outerSize(child, !_isRow ? maxWidth : growth > 0 ? shares[index] : UNBOUNDED);
            const float basis = basisOf(child, maxWidth);
            fixedLength += basis;
            if (growth > 0) lengthPerGrowth = std::max(lengthPerGrowth, (lengthOf(size) - basis) / growth);
            breadth = std::max(breadth, _isRow ? size.height : size.width);
        }
        const float length = std::ceil(fixedLength + lengthPerGrowth * _totalGrowth);
        return _isRow ? Size(length, breadth) : Size(breadth, length);
    }

    void arrange(const Rect& area, std::vector<Placement>& placements) const {
        const auto lengths = lengthsIn(lengthOf(area.size()), area.width);
        const auto starts = spread(lengths, gap(), lengthOf(area.size()), _box.justify);
        for (std::size_t index = 0; index < _children.size(); ++index) {
            auto& child = *_children[index];
            const auto& box = child.getBox();
            // A column runs downwards while y runs upwards: under a top edge of 100, a child that
            // starts at 0 and is 30 long has its bottom at 70.
            const auto slot =
                _isRow ? Rect(area.x + starts[index], area.y, lengths[index], area.height)
                       : Rect(area.x, area.top() - starts[index] - lengths[index], area.width, lengths[index]);
            // Along the line a child always fills its slot, which was cut to its length; across
            // the line its own box decides.
            placements.push_back(
                {&child, frameIn(child, slot, _box.align, _isRow || box.fillsWidth(), !_isRow || box.fillsHeight())});
        }
    }

private:
    float gap() const { return _isRow ? _box.gap.x : _box.gap.y; }
    float lengthOf(Size size) const { return _isRow ? size.width : size.height; }

    /// To fill along the line is to grow.
    float growthOf(const Widget& child) const {
        // A set length rules out growth, even when `grow` is given too. Automatic stretching works
        // only across the line, so along it a fill has to be asked for by name, and then counts as
        // a growth of 1.
        const auto& box = child.getBox();
        if (_isRow ? box.width : box.height) return 0;
        if (box.grow > 0) return box.grow;
        return box.fill != FillMode::Auto && (_isRow ? box.fillsWidth() : box.fillsHeight()) ? 1 : 0;
    }

    /// What a child gets before the rest is shared out. Those that grow start from nothing, so equal shares line up.
    float basisOf(Widget& child, float width) const {
        const auto& box = child.getBox();
        if (growthOf(child) <= 0) return lengthOf(outerSize(child, _isRow ? UNBOUNDED : width));
        return lengthOf(grown({box.minWidth, box.minHeight}, box.margin));
    }

    // With a room of 100, gaps of 10, one fixed child of 30 and two that grow by 1 and 2 from
    // nothing, 50 is left over and the lengths are 30, 16 and 33. Shares are rounded down so that
    // they never exceed the room left; the odd unit stays spare for `spread`. When the room is too
    // small nothing shrinks.
    std::vector<float> lengthsIn(float room, float width) const {
        std::vector<float> lengths;
        for (const auto child : _children) lengths.push_back(basisOf(*child, width));
        const float spare = std::max(0.0f, room - sumWithGaps(lengths, gap()));
        for (std::size_t index = 0; index < lengths.size(); ++index) {
            const float growth = growthOf(*_children[index]);
            if (growth > 0) lengths[index] += std::floor(spare * growth / _totalGrowth);
        }
        return lengths;
    }

    const Box& _box;
    Children _children;
    bool _isRow;
    float _totalGrowth = 0;
};

/// Columns of one width; each row is as high as its highest child.
class Grid {
public:
    explicit Grid(const Widget& container) : _box(container.getBox()), _children(childrenInFlow(container)) {}

    Size measure(float maxWidth) const {
        if (_children.empty()) return {};
        float widest = 0;
        // The widest child sets the width of every column, so the grid asks for that width times
        // the number of columns.
        for (const auto child : _children) widest = std::max(widest, outerSize(*child, cellWidthIn(maxWidth)).width);
        return {widest * static_cast<float>(_box.columns) + gapsBetween(_box.columns, _box.gap.x),
                sumWithGaps(rowHeights(cellWidthIn(maxWidth)), _box.gap.y)};
    }

    void arrange(const Rect& area, std::vector<Placement>& placements) const {
        const float cellWidth = cellWidthIn(area.width);
        const auto heights = rowHeights(cellWidth);
        const auto tops = spread(heights, _box.gap.y, area.height, _box.justify);
        for (int index = 0; index < countOf(_children); ++index) {
            // In a grid of three columns, child 4 lands in row 1 and column 1, both counted from
            // 0.
            const int row = index / _box.columns;
            const Rect cell(area.x + static_cast<float>(index % _box.columns) * (cellWidth + _box.gap.x),
                            area.top() - tops[row] - heights[row], cellWidth, heights[row]);
            placements.push_back({_children[index], frameIn(*_children[index], cell, _box.align)});
        }
    }

private:
    float cellWidthIn(float width) const {
        // A width of 325 with three columns and gaps of 10 gives cells of 101; what is left stays
        // free at the right. The division needs at least one column, which Box::read ensures for
        // values from attributes.
        return std::floor((width - gapsBetween(_box.columns, _box.gap.x)) / static_cast<float>(_box.columns));
    }

    std::vector<float> rowHeights(float cellWidth) const {
        std::vector<float> heights;
        for (int index = 0; index < countOf(_children); ++index) {
            // The first child of a row opens its entry, so `back` below always has one to raise.
            if (index % _box.columns == 0) heights.push_back(0);
            heights.back() = std::max(heights.back(), outerSize(*_children[index], cellWidth).height);
        }
        return heights;
    }

    const Box& _box;
    Children _children;
};

}  // namespace

Size measureStacked(const std::vector<Ptr<Widget>>& children, float maxWidth) {
    Size size;
    for (const auto child : children) {
        const auto needed = outerSize(*child, maxWidth);
        size = {std::max(size.width, needed.width), std::max(size.height, needed.height)};
    }
    return size;
}

Size measureChildren(const Widget& container, float maxWidth) {
    const auto flow = container.getBox().flow;
    if (flow == Flow::Stack) return measureStacked(childrenInFlow(container), maxWidth);
    return flow == Flow::Grid ? Grid(container).measure(maxWidth) : Line(container).measure(maxWidth);
}

std::vector<Placement> arrangeChildren(const Widget& container) {
    const auto& box = container.getBox();
    const auto area = container.getContentArea();
    std::vector<Placement> placements;
    if (box.flow == Flow::Grid) Grid(container).arrange(area, placements);
    if (box.flow == Flow::Row || box.flow == Flow::Column) Line(container).arrange(area, placements);
    for (const auto child : container.getWidgets()) {
        if (child->getBox().floats) {
            // Floating children are placed in the container's full bounds, so its padding does not
            // move them.
            placements.push_back({child, frameIn(*child, container.getLocalBounds(), Anchor::Center)});
        } else if (box.flow == Flow::Stack || !isInFlow(*child, box.flow)) {
            // A hidden child that holds no place in the flow still gets a frame, as if it were
            // stacked in the whole area.
            placements.push_back({child, frameIn(*child, area, box.align)});
        }
    }
    return placements;
}

}  // namespace zel
