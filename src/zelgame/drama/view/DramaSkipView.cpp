#include "zelgame/drama/view/DramaSkipView.h"

#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/managers/TimerManager.h"
#include "core/ui/UI.h"
#include "core/ui/UIDefine.h"
#include "platform/ui/WidgetManager.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/DramaEvents.h"
#include "zelgame/hud/HudController.h"

namespace {

/// A skip right at the start would skip what the player has not seen.
constexpr double SHOW_DELAY = 0.5;
/// From the screen's top right corner: under the small map while a story is told over the HUD, so that the map and the
/// row of activity buttons left of it stay whole, and in the corner itself over a story of its own.
constexpr engine::Vec2 UNDER_THE_SMALL_MAP{-30, -212};
constexpr engine::Vec2 IN_THE_CORNER{-30, -24};
/// How long the button's place takes taps after the story, which were meant for it and not for the HUD button there.
constexpr double AFTERTAP_SECONDS = 0.5;

/// A page over the whole screen covers the HUD under it.
bool isToldOverTheSmallMap() {
    const UI& ui = game().ui();
    if (ui.isOpened("DramaBlackView") || ui.isOpened("DramaComicView")) return false;
    return HudController::get().isSmallMapShown();
}

}  // namespace

void DramaSkipView::bindAllEvents() {
    bindEvent(_ui.imgSkip, [this] {
        // Hidden first, so that a second tap cannot skip the group that follows.
        _ui.imgSkip->setVisible(false);
        fireGlobalEvent(Event::SkipDrama{});
    });
}

void DramaSkipView::active() {
    _ui.imgSkip->setVisible(false);
    if (!DramaController::get().getSkipVisible()) return;
    _showing = game().timerManager().delayToTime({whileOpen(),
                                                  [this] {
                                                      _showing = 0;
                                                      setSkipVisible(true);
                                                  }},
                                                 SHOW_DELAY);
}

void DramaSkipView::deactive() {
    if (_showing) game().timerManager().removeTimer(std::exchange(_showing, 0));
    guardButtonPlace();
}

void DramaSkipView::guardButtonPlace() {
    const engine::Rect place = _ui.imgSkip->getDerivedRect();
    const auto guard = zel::WidgetManager::get().getRootWidget()->createChild("skipAftertap");
    guard->setAnchorPoint(0, 0);
    guard->setSize({place.width, place.height});
    guard->setDerivedPosition({place.x, place.y});
    guard->setOrder(UIDefine::UI_ORDER_GUIDE + 1);
    guard->setTouchEnabled(true);
    guard->setSwallowTouches(true);
    performWithDelay(guard, {guard.get(), [guard = guard.get()] { guard->destroy(); }}, AFTERTAP_SECONDS);
}

void DramaSkipView::setSkipVisible(bool isVisible) {
    if (isVisible) _ui.imgSkip->setOffset(isToldOverTheSmallMap() ? UNDER_THE_SMALL_MAP : IN_THE_CORNER);
    _ui.imgSkip->setVisible(isVisible);
}
