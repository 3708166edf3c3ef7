/*
 * Runs two independent notices over the war map. A repeating timer counts ticks that show and hide
 * the totem hint, while a fallen tower's event starts the banner, which waits, then shrinks and
 * flies to a point asked of the trace panel. Opening hides both and restarts the count.
 */
#include "zelgame/areaWar/view/AreaWarTipsView.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Picturebox.h"
#include "platform/ui/StatePicture.h"
#include "platform/ui/bars/ProgressBar.h"
#include "zelgame/areaWar/AreaWarController.h"
#include "zelgame/areaWar/AreaWarEvents.h"
#include "zelgame/areaWar/model/AreaWarModel.h"
#include "zelgame/areaWar/view/AreaWarTraceView.h"

namespace {

using namespace engine::action;

constexpr double HINT_TICK_SECONDS = 2;
constexpr int HINT_SHOW_EVERY = 10;
constexpr int HINT_HIDE_EVERY = 11;
constexpr double BANNER_WAIT = 2;
constexpr double BANNER_FLIGHT = 0.5;
enum HintLook : int { TotemElsewhere = 0, TotemOurs = 1 };

}  // namespace

void AreaWarTipsView::addAllGlobalEventHandler() {
    addGlobalEventHandler(&AreaWarTipsView::onTowerDown);
}

void AreaWarTipsView::active() {
    _ui.banner->setVisible(false);
    _ui.totemHint->setVisible(false);
    _ticks = 0;
    _timer = setTimer(HINT_TICK_SECONDS, [this](double) { onTick(); });
}

void AreaWarTipsView::deactive() {
    // Stopping the actions also drops the closing call that hides the banner; active hides it at
    // the next opening.
    _ui.banner.imgBanner->stopAllActions();
    if (_timer) killTimer(*std::exchange(_timer, std::nullopt));
}

void AreaWarTipsView::onTick() {
    ++_ticks;
    if (_ticks % HINT_SHOW_EVERY == 0) {
        const bool ours = AreaWarController::getModel().isTotemBelongSelf();
        _ui.totemHint.imgHint->setState(ours ? TotemOurs : TotemElsewhere);
        _ui.totemHint->setVisible(true);
    }
    // Ticks are 2 seconds apart: the hint shows at tick 10 (20 s) and hides at 11, then shows at
    // 20 and hides at 22.
    if (_ticks % HINT_HIDE_EVERY == 0) _ui.totemHint->setVisible(false);
}

zel::Vec2 AreaWarTipsView::bannerGoal() const {
    const auto panel = game().ui().findView<AreaWarTraceView>();
    if (!panel || !game().ui().isOpened<AreaWarTraceView>()) return {};
    const auto bar = panel->getLeftHpBar();
    const zel::Vec2 world = bar->convertToWorldSpace({bar->getWidth() / 2, bar->getHeight() / 2});
    return _ui.banner->convertToNodeSpace(world);
}

void AreaWarTipsView::onTowerDown(const Event::DestroyAreaWarTower& event) {
    if (event.camp == AreaWarController::get().getMainPlayerCamp()) return;
    const auto picture = _ui.banner.imgBanner;
    // The home is taken once, before the first flight. A later tower may fall while the picture is
    // under way, when its position is no longer the home.
    if (!_bannerHome) _bannerHome = picture->getPosition();
    _ui.banner->setVisible(true);
    picture->stopAllActions();
    picture->setPosition(*_bannerHome);
    picture->setScale(1);
    picture->runAction(
        sequence({delay(BANNER_WAIT), spawn({scaleTo(BANNER_FLIGHT, 0), moveTo(BANNER_FLIGHT, bannerGoal())}),
                  call({*this, [this] { _ui.banner->setVisible(false); }})}));
}
