// Works out where a container's children go: stacked, in a row, in a column or in a grid.
#pragma once

#include <vector>

#include "platform/base/Ptr.h"
#include "platform/ui/Box.h"

namespace zel {

class Widget;

struct Placement {
    Ptr<Widget> widget;
    Rect frame;
};

/// The room that the children in the container's flow need, without its padding.
Size measureChildren(const Widget& container, float maxWidth);
/// The room that these children need when they lie one over another: that of the largest, with its margin.
Size measureStacked(const std::vector<Ptr<Widget>>& children, float maxWidth);
/// A frame for every child widget, at the container's present size.
std::vector<Placement> arrangeChildren(const Widget& container);

}  // namespace zel
