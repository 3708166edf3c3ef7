#include "zelgame/fightShow/view/FightShowView.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/Timer.h"
#include "core/ui/UIUtil.h"
#include "zelgame/fightShow/FightShowController.h"
#include "zelgame/fightShow/FightShowEvents.h"

namespace {

constexpr double LINGER_SECONDS = 0.8;

}  // namespace

void FightShowView::active(std::int64_t value) {
    game().audio().playEffect("ui_zlbs");
    start(value);
}

void FightShowView::start(std::int64_t value) {
    const Flash flash = getFlash();
    UIUtil::removeEffect(_ui.container, flash.effectId);
    UIUtil::addEffect(_ui.container, flash.effectId,
                      {.offset = flash.offset, .once = true, .remove = true, .order = -1});

    _showing.dropCallbacks();
    _ui.container.blNum->setText("+0");
    const auto linger = [this] { game().timer().delayCallback(LINGER_SECONDS, {_showing, [this] { finish(); }}); };
    FightShowController::get().setTarget(_ui.container.blNum, value, "+", {_showing, linger});
}

void FightShowView::finish() {
    const Event::FightShowEnd end{_ui.container.blNum->getDerivedPosition()};
    close();
    fireGlobalEvent(end);
}
