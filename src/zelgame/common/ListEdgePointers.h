// A pair of bobbing pointers at the top and the bottom edge of a list, which say that something wanted lies out of
// view.
#pragma once

#include <functional>
#include <optional>

#include "platform/base/Owner.h"
#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"

namespace zel {
class Widget;
}

/// The wanted entries beyond a list's visible part, by position from 1.
struct EdgeHits {
    /// The first wanted one among the entries from the top down to the first visible one.
    std::optional<int> above;
    /// The last wanted one among the entries from the last visible one down to the end.
    std::optional<int> below;
};

class ListEdgePointers {
public:
    /// Keeps the pointers' shifts from their laid-out places as they are now, to go back to at each restart.
    ListEdgePointers(Ptr<zel::Widget> top, Ptr<zel::Widget> bottom);

    /// Puts both back in their places and starts their motion again: the top one starts upwards.
    void restart();
    void show(bool top, bool bottom);

    /// `first` and `last` are the visible entries' indexes from 0; above is looked for only when the list is scrolled
    /// away from its top, below only when it stops short of its end.
    static EdgeHits findHits(int count, int first, int last, const std::function<bool(int position)>& isWanted);

private:
    Weak<zel::Widget> _top;
    Weak<zel::Widget> _bottom;
    engine::Vec2 _topShift;
    engine::Vec2 _bottomShift;
};
