/*
 * Shows the board hidden at first, moves it to the welfare button, then reveals it and closes it
 * when its time is up. Activation also stores the showing under the player's key, which the
 * controller reads before it opens the board again.
 */
#include "zelgame/hundredfeedback/view/HundredAdboardView.h"

#include "core/Timer.h"
#include "core/managers/ConfigManager.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetEffects.h"
#include "params/hundredfeedback.h"
#include "platform/base/Preferences.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/GameData.h"
#include "zelgame/hud/view/topRight/HudTopRightView.h"
#include "zelgame/hundredfeedback/HundredController.h"
#include "zelgame/hundredfeedback/model/HundredModel.h"

namespace {

constexpr double PLACE_DELAY_SECONDS = 0.6;
// Must stay longer than the delay for placing, or the board would be seen jumping to its place.
constexpr double SHOW_DELAY_SECONDS = 0.7;
constexpr int SHOWN_SECONDS = 15;
/// Where the board stands against the welfare button, in parts of its own size.
constexpr float LEFT_OF_BUTTON = 0.6F;
constexpr float BELOW_BUTTON = 0.9666666666666667F;

}  // namespace

void HundredAdboardView::onCreate() {
    _ui.panel->setVisible(false);
    WidgetEffects::addEffect(_ui.panel.wtModel, ConfigManager::getSystemParam(param::HundredCompanionEffect));
    _ui.panel.powerNumber->setText(ConfigManager::getSystemParam(param::HundredFightPower));
    auto& timer = game().timer();
    timer.delayCallback(PLACE_DELAY_SECONDS, {*this, [this] { placeByWelfareButton(); }});
    timer.delayCallback(SHOW_DELAY_SECONDS, {*this, [this] { _ui.panel->setVisible(true); }});
}

void HundredAdboardView::bindAllEvents() {
    bindEvent(_ui.panel.btnClose, &HundredAdboardView::close);
    bindEvent(_ui.panel.imgBg, [this] {
        // The board closes whatever openEnter decides, even if that only shows a message.
        close();
        HundredController::get().openEnter();
    });
}

// Each showing counts as the day's, and lasts fifteen seconds.
void HundredAdboardView::active() {
    const std::int64_t now = GameData::get().getServerTime();
    game().preferences().setString(HundredModel::adboardKey(), std::to_string(now));
    _countdown.start(now + SHOWN_SECONDS, [](std::int64_t) {}, [this] { close(); });
}

void HundredAdboardView::deactive() {
    // Otherwise the countdown could still run out and call close on a board already put away.
    _countdown.stop();
}

void HundredAdboardView::placeByWelfareButton() {
    const auto hud = game().ui().getOpenedUI<HudTopRightView>();
    // With no HUD panel or no welfare button the board stays where it is.
    if (!hud) return;
    const auto button = hud->getFuncBtn(FuncOpenDefine::FuncBtn::Welfare);
    if (!button) return;
    const auto& panel = _ui.panel;
    const engine::Vec2 place = button->getDerivedPosition();
    // With the button at (500, 100) and a panel of 300 by 300, the panel goes to (320, -190): 180
    // off x and 290 off y.
    panel->setDerivedPosition(
        {place.x - LEFT_OF_BUTTON * panel->getWidth(), place.y - BELOW_BUTTON * panel->getHeight()});
}
