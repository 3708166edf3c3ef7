// Where a guide arrow's bubble stands round its target, and how it is drawn there: the side, the shift along it and
// the shape that keep the bubble on the screen and leave in sight what the player taps, reads and looks at round it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Geometry.h"
#include "zelgame/guide/model/GuideArrowLayout.h"
#include "zelgame/guide/view/GuideArrowSurroundings.h"

namespace zel {
class Label;
class Widget;
}  // namespace zel

/// The side of the target at which the bubble stands, and with TOP and BOTTOM the end that carries the arrow.
struct GuideBubbleSide {
    int dir = 0;
    int pos = 0;
    /// Beside the target, the bubble may stand higher (above 0) or lower than its middle; above or below it, more to
    /// its right (above 0) or left, its arrow nearer its end. The arrow stays where it points.
    float shift = 0;
    /// Above or below, off the target's corner on the other hand of the arrow's end, the arrow aslant.
    bool corner = false;
    bool operator==(const GuideBubbleSide&) const = default;
};

/// How the bubble is drawn: with the guide's head or without, its text on one line or on two, and how high; the width,
/// when the caller gives one, holds for a bubble without the head on one line.
struct GuideBubbleShape {
    bool showsHead = true;
    bool twoLines = false;
    float height = 0;
    float width = 0;
    bool operator==(const GuideBubbleShape&) const = default;
};

struct GuideBubblePlace {
    GuideBubbleSide side;
    GuideBubbleShape shape;
    bool operator==(const GuideBubblePlace&) const = default;
};

class GuideBubbleChooser {
public:
    /// The pointer group with its parts built ("bg" holding "arrowHead" and "arrow", "headIcon", "cloundIcon" and the
    /// label "content"), the widget its arrow points at, and the text the bubble shows.
    GuideBubbleChooser(zel::Widget& group, zel::Widget& aim, std::string text);

    /// The place for the bubble, tried from the asked one, with what stands round the target.
    GuideBubblePlace choose(const GuideBubblePlace& asked, const GuideArrowSurroundings::Surroundings& around);
    /// Lays the parts out at that place, the group at its rest point, and gives the layout by which it bobs.
    GuideArrowLayout placeAt(const GuideBubblePlace& place);
    /// The same, leaving the bob that runs to go on: the choice tries each place so.
    GuideArrowLayout arrange(const GuideBubblePlace& place);
    /// Puts a text into a bubble's label, on one line or on the two it breaks into.
    static void showText(zel::Label& label, std::string_view text, bool twoLines);

private:
    /// How the bubble sits at a place: whole on the screen and under no other window first, then with its arrow over
    /// nothing else that can be tapped (it would seem to point there), then over as little as may be of what the player
    /// reads and looks at, and across the edges of as few panels that hold the target.
    struct Fit {
        GuideBubblePlace place;
        float outOfSight = 0;
        float misleading = 0;
        /// The same of what lies ahead of the arrow's tip alone.
        float misleadingAhead = 0;
        float covered = 0;
        /// How much of the letters of the lines of text round the target it hides, and of them with the room kept
        /// round them.
        float textHidden = 0;
        float textNear = 0;
        /// What it leaves in sight of the lines whose letters it hides part of, which read as nothing.
        float cut = 0;
        bool isClear() const { return outOfSight == 0 && misleading == 0 && covered == 0; }
        bool operator<(const Fit& other) const {
            if (outOfSight != other.outOfSight) return outOfSight < other.outOfSight;
            return misleading != other.misleading ? misleading < other.misleading : covered < other.covered;
        }
    };
    Fit measure(const GuideBubblePlace& place, const GuideArrowSurroundings::Surroundings& around);
    /// Where a part of the pointer lies on the screen over the whole of the bob, once placed by that layout.
    engine::Rect swept(zel::Widget& part, const GuideArrowLayout& layout);
    /// Where the arrow's tip stands at the end of its bob nearest to the target, once placed by that layout.
    engine::Vec2 nearestTip(zel::Widget& arrow, const GuideArrowLayout& layout);
    /// With the guide's head, when it shows.
    float bubbleAreaOffScreen() const;
    /// The sides to try, the asked one first, each beside the target also raised and lowered to the target's edges,
    /// and above and below it reaching out to either hand.
    std::vector<GuideBubbleSide> sidesToTry(const GuideBubbleSide& asked, const GuideBubbleShape& shape) const;
    /// Beside the target, the bubble raised or lowered until the arrow stands half out of its corner, as a tail.
    std::vector<GuideBubbleSide> sidesWithATail(const GuideBubbleSide& asked, const GuideBubbleShape& shape) const;
    /// How far a bubble beside the target may stand higher or lower, the arrow reaching so far past its edge.
    float besideShift(const GuideBubbleShape& shape, float overhang) const;
    /// The arrow picture's width, its length when it lies on its side.
    float arrowWidthOf() const;
    /// Above and below the target, the bubble further along its arrow, which stands between its ends.
    std::vector<GuideBubbleSide> sidesAlong(const GuideBubbleShape& shape);
    /// Off the target's four corners, the arrow aslant at the bubble's corner.
    static std::vector<GuideBubbleSide> sidesOffCorners();
    /// A clear place for a bubble with the guide's head, or without it, among those further round the target: along
    /// its arrow above or below it, off its corners and beside it with a tail.
    std::optional<GuideBubblePlace> clearFurtherRound(const GuideBubblePlace& asked,
                                                      const GuideArrowSurroundings::Surroundings& around,
                                                      bool withTheHead);
    /// The asked shape first, then narrower, lower or plainer ones.
    std::vector<GuideBubbleShape> shapesToTry(const GuideBubbleShape& asked);
    static float heightOf(const GuideBubbleShape& shape);
    /// Puts the text into the label, on one line or on two.
    void showText(zel::Label& label, bool twoLines) const;

    zel::Widget& _group;
    zel::Widget& _aim;
    std::string _text;
};
