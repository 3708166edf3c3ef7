// Where the shown members of a row of cells lie together, to tell whether the row stands where its caption does.
#pragma once

#include <vector>

#include "platform/engine/math/Geometry.h"
#include "platform/ui/Widget.h"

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

}  // namespace RowLook
