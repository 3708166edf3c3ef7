// The tutorial's pointer at one widget: a bubble with a line of text, the guide's head and cloud, and an arrow that
// bobs towards the widget. With an action it also lays a mask over the screen through which only a copy of the widget
// can be tapped; in counting mode it counts seconds in the bubble and acts by itself at the end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Timer.h"
#include "platform/base/Owner.h"
#include "platform/engine/math/Geometry.h"
#include "platform/ui/Widget.h"
#include "zelgame/guide/view/GuideArrowSurroundings.h"

struct GuideArrowLayout;

namespace zel {
class Label;
}

struct GuideArrowOptions {
    Ptr<zel::Widget> parentNode;
    std::string content;
    int Dir = 0;
    /// With TOP and BOTTOM: the end of the bubble that carries the arrow.
    int arrowPos = 0;
    /// The step's action; with one, the mask and the tap-through copy are built.
    std::function<void()> callback;
    /// Lets touches on the mask go on to the widgets below it.
    bool SwallowTouche = false;
    /// Whether the mask dims the screen, and a tap on it pulses the pointer.
    bool isGray = true;
    bool showArrow = true;
    /// Its rectangle becomes a see-through hole in a lighter dimming.
    Ptr<zel::Widget> bgNode;
    bool isAuto = false;
    int cdTime = 0;
    float height = 0;
    /// With the head hidden, the bubble's width; 0 works it out.
    float width = 0;
    bool isShowHead = true;
};

class GuideArrowView : public Owner {
public:
    explicit GuideArrowView(GuideArrowOptions options);
    GuideArrowView(const GuideArrowView&) = delete;
    GuideArrowView& operator=(const GuideArrowView&) = delete;
    ~GuideArrowView();

    /// Clears the pointer, then runs the action.
    void onClick();
    /// Removes all it built and shows the target again; it may be called again.
    void clearGuide();
    /// Moves the pointer to another widget, at the same local position.
    void changeParent(Ptr<zel::Widget> parent);
    /// One second of the count.
    void refreshCD();
    /// Hides all it drew while a story plays over the screen; back, it stands at the target's place again.
    void setAside(bool aside);

    Ptr<zel::Widget> getPointer() const { return _group.get(); }
    Ptr<zel::Widget> getTarget() const { return _target.get(); }
    Ptr<zel::Widget> getMask() const { return _mask.get(); }
    bool isGray() const { return _options.isGray; }
    bool isCleared() const { return _isCleared; }
    int getSecondsLeft() const { return _secondsLeft; }

private:
    void createMask();
    void createHole();
    void initGuideClick();
    void createArrow();
    /// The side of the target at which the bubble stands, and with TOP and BOTTOM the end that carries the arrow.
    struct Side {
        int dir = 0;
        int pos = 0;
        /// Beside the target, the bubble may stand higher (above 0) or lower than its middle; above or below it, more
        /// to its right (above 0) or left, its arrow nearer its end. The arrow stays where it points.
        float shift = 0;
        /// Above or below, off the target's corner on the other hand of the arrow's end, the arrow aslant.
        bool corner = false;
    };
    void updateLayout();
    void chooseSide();
    /// Chooses the side again while the widget that carries the bubble still moves, as in a window that slides or
    /// grows in: a side fits or not where it comes to rest.
    void followCarrier();
    /// Chooses the side again when a window opens just after the bubble's own, as a bar that stands over it does.
    void followWindowsComingIn();
    /// Puts the copy where its target now stands.
    void followTarget();
    static void placeOver(zel::Widget& copy, const engine::Rect& place);
    /// How the bubble is drawn: with the guide's head or without, its text on one line or on two, and how high; the
    /// width, when the caller gives one, holds for a bubble without the head on one line.
    struct Shape {
        bool showsHead = true;
        bool twoLines = false;
        float height = 0;
        float width = 0;
    };
    /// How the bubble sits on a side: whole on the screen and under no other window first, then with its arrow over
    /// nothing else that can be tapped (it would seem to point there), then over as little as may be of what the player
    /// reads and looks at, and across the edges of as few panels that hold the target.
    struct SideFit {
        Side side;
        Shape shape;
        float outOfSight = 0;
        float misleading = 0;
        float covered = 0;
        /// How much of the letters of the lines of text round the target it hides, and of them with the room kept
        /// round them.
        float textHidden = 0;
        float textNear = 0;
        bool isClear() const { return outOfSight == 0 && misleading == 0 && covered == 0; }
        bool operator<(const SideFit& other) const {
            if (outOfSight != other.outOfSight) return outOfSight < other.outOfSight;
            return misleading != other.misleading ? misleading < other.misleading : covered < other.covered;
        }
    };
    SideFit measureSide(Side side, const Shape& shape, const GuideArrowSurroundings::Surroundings& around);
    void choose(const SideFit& fit);
    /// Where a part of the pointer lies on the screen over the whole of the bob, once placed by that layout.
    engine::Rect swept(zel::Widget& part, const GuideArrowLayout& layout);
    /// Where the arrow's tip stands at the end of its bob nearest to the target, once placed by that layout.
    engine::Vec2 nearestTip(zel::Widget& arrow, const GuideArrowLayout& layout);
    /// With the guide's head, when it shows.
    float bubbleAreaOffScreen() const;
    /// Whether the bubble is drawn over every window, on a mask over the whole screen; on one inside its window, the
    /// windows drawn over that one hide it.
    bool isOverAll() const;
    GuideArrowLayout placeAt(Side side);
    /// The sides to try, the asked one first, each beside the target also raised and lowered to the target's edges,
    /// and above and below it reaching out to either hand.
    std::vector<Side> sidesToTry(const Shape& shape) const;
    /// Above and below the target, the bubble further along its arrow, which stands between its ends.
    std::vector<Side> sidesAlong(const Shape& shape);
    /// Off the target's four corners, the arrow aslant at the bubble's corner.
    static std::vector<Side> sidesOffCorners();
    /// The asked shape first, then narrower, lower or plainer ones.
    std::vector<Shape> shapesToTry();
    float heightOf(const Shape& shape) const;
    std::string labelText() const;
    /// Puts the text into the label, on one line or on two as the shape has it.
    void showText(zel::Label& label) const;

    GuideArrowOptions _options;
    Weak<zel::Widget> _target;
    Weak<zel::Widget> _mask;
    Weak<zel::Widget> _copy;
    /// Whether the target is hidden under its copy, and whether it kept its room in its row before.
    bool _isTargetHidden = false;
    bool _targetKeptSpace = false;
    Weak<zel::Widget> _group;
    TimerId _countdown = 0;
    /// Whether the bubble's side was chosen, which may differ from the one asked so as to stay on the screen.
    bool _isSideChosen = false;
    /// The side the caller asked for, from which every choice starts.
    Side _askedSide;
    /// The chosen side's shift, and whether it stands off the target's corner.
    float _shift = 0;
    bool _atCorner = false;
    /// The shape the caller asked for, and the one chosen.
    Shape _askedShape;
    Shape _shape;
    /// Where the carrier stood when the side was chosen, checked every frame until it stands still; the copy's
    /// target is followed for as long as it lasts.
    engine::Rect _measuredPlace;
    TimerId _settleCheck = 0;
    int _secondsLeft = 0;
    bool _isCleared = false;
};
