// Where the shown members of a row of cells lie together, to tell whether the row stands where its caption does.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/engine/math/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/scroll/PagedGridView.h"
#include "platform/ui/scroll/ScrollView.h"

namespace RowLook {

/// The box round the visible widgets, in design units from the screen's bottom left; empty when none shows.
inline engine::Rect shownSpanOf(const std::vector<Ptr<zel::Widget>>& members) {
    engine::Rect span;
    for (const auto& member : members) {
        if (!member->isVisible()) continue;
        const engine::Rect frame = member->getDerivedRect();
        span = span.isEmpty() ? frame : span.united(frame);
    }
    return span;
}

/// Whether every item of a list that shows, along the list's way, lies whole within its view: none cut at its start
/// (the top or the left) or its end.
/// A part of a list given in its own space, in design units from the screen's bottom left.
inline engine::Rect onScreen(zel::ScrollView& list, const engine::Rect& part) {
    const engine::Rect frame = list.getDerivedRect();
    return {frame.x + part.x, frame.y + part.y, part.width, part.height};
}

/// What of a list shows its content.
inline engine::Rect shownAreaOf(zel::ScrollView& list) {
    return onScreen(list, list.getShownArea());
}

/// Where its view lies: at its foot the last whole row ends, where it ends on whole rows.
inline engine::Rect viewAreaOf(zel::ScrollView& list) {
    list.updateLayout();
    return onScreen(list, list.getViewArea());
}

inline bool showsOnlyWholeItems(zel::ScrollView& list) {
    constexpr float TOLERANCE = 1;
    const engine::Rect view = shownAreaOf(list);
    const auto span = [&list](const engine::Rect& frame) {
        return list.isVertical() ? std::pair{frame.y, frame.top()} : std::pair{frame.x, frame.right()};
    };
    const auto [viewStart, viewEnd] = span(view);
    for (const auto& item : list.getInnerContainer()->getWidgets()) {
        if (!item->isVisible()) continue;
        const auto [start, end] = span(item->getDerivedRect());
        const bool shows = end > viewStart + TOLERANCE && start < viewEnd - TOLERANCE;
        const bool isWhole = start >= viewStart - TOLERANCE && end <= viewEnd + TOLERANCE;
        if (shows && !isWhole) return false;
    }
    return true;
}

/// Whether every shown text of a list, along the list's way, lies whole within its view or wholly out of it: for lists
/// whose items hold many lines, such as a day's block of a log.
inline bool showsOnlyWholeLines(zel::ScrollView& list) {
    constexpr float TOLERANCE = 1;
    const engine::Rect view = shownAreaOf(list);
    const auto span = [&list](const engine::Rect& frame) {
        return list.isVertical() ? std::pair{frame.y, frame.top()} : std::pair{frame.x, frame.right()};
    };
    const auto [viewStart, viewEnd] = span(view);
    const auto isCut = [&](const auto& self, zel::Widget& widget) -> bool {
        if (!widget.isVisible()) return false;
        if (const auto* label = dynamic_cast<const zel::Label*>(&widget); label && !label->getText().empty()) {
            const auto [start, end] = span(widget.getDerivedRect());
            const bool shows = end > viewStart + TOLERANCE && start < viewEnd - TOLERANCE;
            return shows && (start < viewStart - TOLERANCE || end > viewEnd + TOLERANCE);
        }
        return std::ranges::any_of(widget.getWidgets(), [&](const auto& child) { return self(self, *child); });
    };
    return !isCut(isCut, *list.getInnerContainer());
}

/// What a row lays out side by side, in order: its columns, without what floats over it.
inline std::vector<Ptr<zel::Widget>> columnsOf(zel::Widget& row) {
    std::vector<Ptr<zel::Widget>> columns;
    for (const auto& member : row.getWidgets()) {
        if (!member->getBox().floats) columns.push_back(member);
    }
    return columns;
}

/// How far, at most, the middle of a column of the shown rows stands beside the middle of its head.
inline float furthestFromHeads(zel::Widget& heads, const std::vector<Ptr<zel::Widget>>& rows) {
    const auto headColumns = columnsOf(heads);
    float furthest = 0;
    for (const auto& row : rows) {
        if (!row->isVisible()) continue;
        const auto columns = columnsOf(*row);
        for (std::size_t column = 0; column < std::min(columns.size(), headColumns.size()); ++column) {
            const float beside =
                columns[column]->getDerivedRect().center().x - headColumns[column]->getDerivedRect().center().x;
            furthest = std::max(furthest, std::abs(beside));
        }
    }
    return furthest;
}

inline float furthestFromHeads(zel::Widget& heads, zel::ScrollView& list) {
    return furthestFromHeads(heads, list.getInnerContainer()->getWidgets());
}

/// Whether a scrolled list's first row in view stands whole under the list's top edge.
inline bool topRowIsWhole(zel::PagedGridView& list) {
    return std::abs(list.getVisitItem(list.getBeginIndex())->getDerivedRect().top() - list.getDerivedRect().top()) < 1;
}

/// The empty height between two boxes that stand one over the other; below 0 where they overlap.
inline float verticalGap(const engine::Rect& one, const engine::Rect& other) {
    return std::max(one.y, other.y) - std::min(one.top(), other.top());
}

}  // namespace RowLook
