// What stands on the screen round a guide arrow's target: the things a player taps, reads or looks at, which its bubble
// should leave in sight, in whichever window or in the world they are.
#pragma once

#include <vector>

#include "platform/engine/math/Geometry.h"

namespace zel {
class Label;
class Widget;
}  // namespace zel

namespace GuideArrowSurroundings {

/// A thing to leave in sight, and how much hiding it weighs: a window's title more than a line of text, a line of text
/// or an icon whole, an empty box less, and what lies dimmed behind another window's mask less again.
struct Sight {
    engine::Rect box;
    float weight = 1;
    /// A line of text, a window's title, or the empty room across a row between a name and its value, which reads
    /// with them.
    bool isText = false;
};

struct Surroundings {
    /// What takes taps: an arrow over one of them would seem to point there. Under a guide's mask nothing does.
    std::vector<engine::Rect> tappables;
    /// What the player reads or looks at: lines of text, icons and item cells, buttons, figures, the boxes and panels
    /// that hold none of these, and in the world his own figure with the name over its head.
    std::vector<Sight> sights;
    /// The frames of the panels round the target, such as its window's or a box of awards beside it: a bubble lies
    /// within one or outside it, not across its edge.
    std::vector<engine::Rect> frames;
    /// What the windows that stand over the bubble draw, such as the currency bar over its window: a bubble under them
    /// is out of sight there. Tips and popups pass or wait for an answer first.
    std::vector<engine::Rect> over;
};

/// In design units on the screen. Neither the target, what holds it or what it holds count, nor the backgrounds of
/// whole windows, nor what another window's panel hides. A bubble that is not drawn over all the windows (as on a
/// mask over the whole screen) hides under those drawn over the target's own; in its own window, under what is drawn
/// after the pointer, such as the tabs of the frame round a page.
Surroundings surroundingsOf(zel::Widget& target, const zel::Widget& pointer, bool isOverAll);
/// A window of its own or one's chrome, rather than a tip or a popup.
bool isStandingWindow(const zel::Widget& window);

/// Where a label's text stands in its box, which is often wider than the text.
engine::Rect textBoxOf(zel::Label& label);

/// How much of the boxes the parts of a pointer cover, a box counted once for each part over it.
float coveredArea(const std::vector<engine::Rect>& parts, const std::vector<engine::Rect>& boxes);
/// The same, each box by its weight.
float coveredWeight(const std::vector<engine::Rect>& parts, const std::vector<Sight>& sights);
/// How much of the lines of text the parts cover, whatever their weight: of their letters, or of the room kept round
/// them too.
float coveredText(const std::vector<engine::Rect>& parts, const std::vector<Sight>& sights, bool withRoom);
/// What the parts leave in sight of the lines whose letters they hide part of, by weight: a line cut reads as nothing,
/// as if it were hidden whole.
float cutRemainder(const std::vector<engine::Rect>& parts, const std::vector<Sight>& sights);
/// How much of the parts lies on or across the frame of a panel: the smaller of what lies inside it and what lies
/// outside the frame's inner line, weighed as an empty box is.
float acrossEdges(const std::vector<engine::Rect>& parts, const std::vector<engine::Rect>& frames);

}  // namespace GuideArrowSurroundings
