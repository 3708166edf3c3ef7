// How a widget asks to be placed in its parent, and how it places its own children.
#pragma once

#include <limits>
#include <optional>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Geometry.h"

namespace zel {

using engine::Insets;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using ColourValue = engine::Color;
using Vector2 = engine::Vec2;

class Attributes;

/// The width given to `measure` when any will do.
constexpr float UNBOUNDED = std::numeric_limits<float>::infinity();

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class Flow { Stack, Row, Column, Grid };
enum class FillMode { Auto, None, Width, Height, Both };
enum class Justify { Start, Center, End, Between, Evenly };

constexpr HAlign horizontalOf(Anchor anchor) {
    return static_cast<HAlign>(static_cast<int>(anchor) % 3);
}
constexpr VAlign verticalOf(Anchor anchor) {
    return static_cast<VAlign>(static_cast<int>(anchor) / 3);
}

Rect shrunk(const Rect& rect, const Insets& by);
Size grown(Size size, const Insets& by);
/// Something of that size at the anchor of an area, on whole units.
Rect anchored(Size size, const Rect& area, Anchor anchor);

struct Box {
    // The widget in its parent. A set width or height holds against `grow` and `fill`.
    std::optional<float> width{};
    std::optional<float> height{};
    float minWidth = 0;
    float minHeight = 0;
    /// Limits its natural width, at which wrapping texts in it break.
    float maxWidth = UNBOUNDED;
    /// Its share of the room left over in a row or column.
    float grow = 0;
    FillMode fill = FillMode::Auto;
    /// What FillMode::Auto means: containers take the room across their parent's flow, other widgets do not.
    bool stretches = false;
    std::optional<Anchor> anchor{};
    /// Where its anchor point lies, from the parent's bottom left corner.
    std::optional<Vec2> position{};
    Vec2 offset{};
    Insets margin{};
    /// Outside the parent's flow and padding, and no part of its natural size. So are widgets made by code.
    bool floats = true;
    /// Holds its place in a row, column or grid while hidden.
    bool keepsSpace = false;
    /// Belongs with what follows it, as a heading does: a view that ends on whole lines does not end after it.
    bool keepsWithNext = false;

    // Its children, or its text.
    Flow flow = Flow::Stack;
    Insets padding{};
    Vec2 gap{};
    int columns = 1;
    Anchor align = Anchor::Center;
    Justify justify = Justify::Start;

    void read(const Attributes& attributes);
    bool fillsWidth() const;
    bool fillsHeight() const;
};

}  // namespace zel
