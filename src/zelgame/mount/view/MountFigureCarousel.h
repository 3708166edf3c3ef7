// The figures of the mount page: one step's figure at a time, browsed by arrows and swipes, its name and state, and
// the next step's figure beside it for a while after each gain of blessing.
#pragma once

#include <optional>

#include "platform/base/Owner.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/common/FigureShow.h"

class MountContent;

namespace zel {
struct TouchEvent;
}

class MountFigureCarousel : public Owner {
public:
    explicit MountFigureCarousel(MountContent& page) : _page(page) {}

    void bind();
    /// Ignored while a slide or one-key grow runs.
    void showBodyByIndex(int step, bool slide);
    /// Puts the next step's figure up beside the current one, or keeps it up.
    void showDoubleBody();
    void hideDoubleBody();
    /// Takes the preview down at once, its timer too.
    void clearDoubleBody();
    /// Releases every figure; the next show makes them again.
    void release();
    void updateFigureState(int step);
    void updateName(int step);
    void refreshArrowState(int step);
    /// The figure of the current step, which the pill effect plays on; empty when none shows.
    Ptr<zel::Widget> currentFigure() const { return _current.node(); }

private:
    ShownFigure addMount(int step, engine::Vec2 shift = {});
    void onTouchBegan(const zel::TouchEvent& touch);
    void onTouchMoved(const zel::TouchEvent& touch);
    void onTouchEnded(const zel::TouchEvent& touch);
    void resetMountMove();
    void onHideTick();
    void stopHideTimer();
    void showNextName(int step);
    /// The name and its step plate back to their whole opacity, over so many seconds; at once for 0.
    void showNameWhole(double seconds);
    int kind() const;

    MountContent& _page;
    ShownFigure _current;
    ShownFigure _next;
    Weak<zel::Widget> _nextName;
    Weak<zel::Widget> _nextArrow;
    bool isRunAction = false;
    bool showStand = true;
    FigureSwipe _swipe;
    int hideDoubleCountTimer = 0;
    std::optional<std::uint64_t> _doubleTimer;
};
