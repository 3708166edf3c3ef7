// The stage of the appearance page: the selected look's animation, browsed by the arrows, the list and swipes, its
// name and level, and its state with the button that chooses it.
#pragma once

#include "platform/base/Owner.h"
#include "platform/engine/math/Geometry.h"
#include "zelgame/common/FigureShow.h"

class ChangeAppearanceView;
struct AppearanceRow;

namespace zel {
struct TouchEvent;
}

class AppearanceStage : public Owner {
public:
    explicit AppearanceStage(ChangeAppearanceView& page) : _page(page) {}

    void bind();
    /// Selects an entry of the shown list, sliding the figures when animated.
    void showBodyByIndex(int index, bool animated);
    void updateFigureState(int index);
    void updateName(int index);
    void stopSlides() { isRunAction = false; }
    void release();

private:
    engine::Vec2 placeOf(const FigureLook& look, bool isEntrance) const;
    ShownFigure addMount(const AppearanceRow& row);
    void refreshArrowState(int index);
    void onTouchBegan(const zel::TouchEvent& touch);
    void onTouchMoved(const zel::TouchEvent& touch);
    void onTouchEnded(const zel::TouchEvent& touch);
    /// A leftward drag wants a next entry, a rightward one a previous entry.
    bool isValidSwipe(float distance) const;
    void choose();

    ChangeAppearanceView& _page;
    ShownFigure _shown;
    bool isRunAction = false;
    bool showStand = true;
    FigureSwipe _swipe;
};
