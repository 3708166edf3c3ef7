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
#include "zelgame/guide/view/GuideBubbleChooser.h"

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
    /// Hides all it drew while a story or a window stands over the target; back, it stands at the target's place
    /// again.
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
    void updateLayout();
    /// Chooses the bubble's place by what stands round the target now.
    void chooseSide(GuideBubbleChooser& chooser);
    /// Chooses the side again while the widget that carries the bubble still moves, as in a window that slides or
    /// grows in: a side fits or not where it comes to rest.
    void followCarrier();
    /// Chooses the side again when a window opens just after the bubble's own, as a bar that stands over it does, and
    /// once more when what came in with it has come to rest.
    void followWindowsComingIn();
    /// Moves the bubble only where the side it would choose now differs.
    void chooseAgain();
    /// Puts the copy where its target now stands.
    void followTarget();
    static void placeOver(zel::Widget& copy, const engine::Rect& place);
    std::string labelText() const;
    /// Whether the bubble is drawn over every window, on a mask over the whole screen; on one inside its window, the
    /// windows drawn over that one hide it.
    bool isOverAll() const;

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
    /// The place and shape the caller asked for, from which every choice starts, and the one chosen.
    GuideBubblePlace _asked;
    GuideBubblePlace _place;
    /// Where the carrier stood when the side was chosen, checked every frame until it stands still; the copy's
    /// target is followed for as long as it lasts.
    engine::Rect _measuredPlace;
    TimerId _settleCheck = 0;
    int _secondsLeft = 0;
    bool _isCleared = false;
};
