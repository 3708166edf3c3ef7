/*
 * Reads a widget's layout settings from its attributes and holds the small geometry helpers that
 * arranging builds on. Rectangles start at their bottom left corner, with y rising.
 */
#include "platform/ui/Box.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/format/Attributes.h"
#include "platform/ui/format/WidgetSchema.h"

namespace zel {

namespace {

// Values go top, right, bottom, left and repeat when there are fewer: "8 4" gives 8 above and
// below and 4 at the sides. Without values the edges stay as they were.
void readEdges(const Attributes& attributes, std::string_view name, Insets& edges) {
    const auto values = attributes.numbers(name);
    if (values.empty()) return;
    const auto at = [&](std::size_t index) { return values[index % values.size()]; };
    edges = {.left = at(3), .top = at(0), .right = at(1), .bottom = at(2)};
}

}  // namespace

// Edges wider than the rectangle leave a size of 0, never a negative one.
Rect shrunk(const Rect& rect, const Insets& by) {
    return {rect.x + by.left, rect.y + by.bottom, std::max(0.0f, rect.width - by.left - by.right),
            std::max(0.0f, rect.height - by.top - by.bottom)};
}

Size grown(Size size, const Insets& by) {
    return {size.width + by.left + by.right, size.height + by.top + by.bottom};
}

// The anchor's column becomes 0, 0.5 or 1 of the spare width and its row 1, 0.5 or 0 of the spare
// height. BottomRight is number 8, so column 2 and row 2: all the way across and not up at all.
Rect anchored(Size size, const Rect& area, Anchor anchor) {
    const float across = static_cast<float>(horizontalOf(anchor)) / 2;
    const float up = 1 - static_cast<float>(verticalOf(anchor)) / 2;
    return {Vec2(std::round(area.x + (area.width - size.width) * across),
                 std::round(area.y + (area.height - size.height) * up)),
            size};
}

void Box::read(const Attributes& attributes) {
    attributes.read("width", width);
    attributes.read("height", height);
    attributes.read("minWidth", minWidth);
    attributes.read("minHeight", minHeight);
    attributes.read("maxWidth", maxWidth);
    attributes.read("grow", grow);
    attributes.readChoice("fill", FILL_CHOICES, fill);
    attributes.read("stretch", stretches);
    // Read into a local first, so that the optional stays unset unless the attribute gives a
    // value.
    if (Anchor value{}; attributes.readChoice("anchor", ANCHOR_CHOICES, value)) anchor = value;
    if (Vec2 value; attributes.readPair("pos", value)) position = value;
    attributes.readPair("offset", offset);
    readEdges(attributes, "margin", margin);
    attributes.read("keepSpace", keepsSpace);
    attributes.read("keepWithNext", keepsWithNext);

    attributes.readChoice("flow", FLOW_CHOICES, flow);
    readEdges(attributes, "padding", padding);
    attributes.readPair("gap", gap);
    attributes.read("columns", columns);
    // The grid divides by this number.
    columns = std::max(1, columns);
    attributes.readChoice("align", ANCHOR_CHOICES, align);
    attributes.readChoice("justify", JUSTIFY_CHOICES, justify);
}

bool Box::fillsWidth() const {
    if (width) return false;
    // An anchor or a position switches off automatic stretching, but not a fill that is asked for
    // by name.
    return fill == FillMode::Auto ? stretches && !anchor && !position
                                  : fill == FillMode::Width || fill == FillMode::Both;
}

bool Box::fillsHeight() const {
    if (height) return false;
    return fill == FillMode::Auto ? stretches && !anchor && !position
                                  : fill == FillMode::Height || fill == FillMode::Both;
}

}  // namespace zel
