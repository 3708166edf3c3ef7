// Measures what a widget draws on the screen where something else stands.
#pragma once

#include "platform/base/Ptr.h"
#include "platform/engine/math/Geometry.h"
#include "platform/engine/texture/Image.h"

namespace engine {
class Director;
class Node;
}  // namespace engine
namespace zel {
class Widget;
}

namespace PictureLook {

// The software rasteriser's read-back leaks under the leak checker: there the whole-client tests leave the frame
// unread, and their pixels to the tests of the windows.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMIRA_PIXELS_UNREAD
#endif
#endif
#if defined(VELMIRA_PIXELS_UNREAD)
inline constexpr bool READS_PIXELS = false;
#else
inline constexpr bool READS_PIXELS = true;
#endif

/// The pixels of the screen's picture that an area in design units, from the screen's bottom left, covers.
engine::PixelRect pixelsOf(engine::Rect area, const engine::Image& screen);

/// The mean of the colour channels' sums over the screen's pixels in the area: 0 for black, 765 for white. A mask that
/// dims what lies under it by a share brings it down by that share.
double brightnessOf(engine::Rect area, const engine::Image& screen);

/// How alike the drawings in two areas of the screen of one size are, whatever their colours: of the pixels where
/// either has a strong edge (an outline, a contour), the share where both have one. Near 1 for one picture on plates
/// of two colours, a small share for two pictures of their own.
double outlineLikeness(const engine::Image& screen, engine::Rect one, engine::Rect other);

/// Where an item's cell tells what it is: its left, clear of the small sign in its upper right corner and of the count
/// at its foot.
engine::Rect itemPictureArea(engine::Rect cell);

/// How alike the pictures of two items' cells are, as `outlineLikeness` counts it over the area above.
double itemLikeness(const engine::Image& screen, engine::Rect cell, engine::Rect other);

/// How much of the outline of what lies under a node, such as a mask over a cell, stays an outline through it: of the
/// pixels of the area on a strong edge with the node hidden, the share still on one with it shown. 1 where the node
/// leaves every outline, near 0 where it blurs or darkens them away.
double outlineKeptUnder(engine::Director& director, engine::Node& node, engine::Rect area);

/// How many pixels of the area (in design units from the screen's bottom left) change when the widget, or any node such
/// as a figure's plate, is hidden: what it draws there over whatever lies behind it. It is shown again afterwards.
int pixelsDrawnOver(engine::Director& director, engine::Node& node, engine::Rect area);

/// The first child of the widget that is no widget, such as a figure of the scene that a window shows in it; empty for
/// none.
Ptr<engine::Node> figureIn(const zel::Widget& widget);
/// The first picture of a figure's tree that is no animation, such as the plate of its title; empty for none.
Ptr<engine::Node> spriteIn(const engine::Node& figure);

/// As `pixelsDrawnOver`, the node faded out rather than hidden, so that the other items of its list keep their places.
int pixelsDrawnInPlace(engine::Director& director, engine::Node& node, engine::Rect area);

/// The most that one pixel of the area changes when the node is hidden, as the sum of its colour channels' changes:
/// 0 where the node leaves no trace, up to 765 where it turns black to white.
int mostChangeOver(engine::Director& director, engine::Node& node, engine::Rect area);

/// How many of the pixels that `under` draws, such as a line's letters, change when `over` is hidden: what it draws
/// over them. Both are shown again afterwards; `under` is faded out, not hidden, so that nothing moves.
int pixelsDrawnOverStrokes(engine::Director& director, engine::Node& over, engine::Node& under);

/// Where the widget draws, in design units from the screen's bottom left: the box of the pixels that change when it is
/// hidden, which for a figure or an effect is not the widget's own frame. Empty when it draws nothing.
engine::Rect drawnArea(engine::Director& director, zel::Widget& widget);

/// What the widget draws in the corners of that box, each a square of the given share of its width: a ring or a glow
/// leaves them clear, a square frame does not.
int pixelsInCorners(engine::Director& director, zel::Widget& widget, float share);

}  // namespace PictureLook
