#include "zelgame/drama/view/DramaSkipView.h"

#include "core/GameMode.h"
#include "core/managers/TimerManager.h"
#include "zelgame/drama/DramaController.h"
#include "zelgame/drama/DramaEvents.h"

namespace {

/// A skip right at the start would skip what the player has not seen.
constexpr double SHOW_DELAY = 0.5;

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
                                                      _ui.imgSkip->setVisible(true);
                                                  }},
                                                 SHOW_DELAY);
}

void DramaSkipView::deactive() {
    if (_showing) game().timerManager().removeTimer(std::exchange(_showing, 0));
}

void DramaSkipView::setSkipVisible(bool isVisible) {
    _ui.imgSkip->setVisible(isVisible);
}
