/*
 * Drives the loading screen's two looks, which share one `_isSimple` flag: the full one with
 * picture, tip and bar, and a bare spinner. `active` prepares the full look, and its caller then
 * moves the bar through `setValue`. The percentage and the light are derived from the bar itself
 * in `showProgress`, so they follow both direct calls and the bar's own change event.
 */
#include "zelgame/loading/view/LoadingView.h"

#include <array>

#include "core/utils/Lang.h"
#include "platform/base/Random.h"
#include "platform/engine/action/Action.h"
#include "texts/login.h"

void LoadingView::bindAllEvents() {
    bindEvent(_ui.imgBlackBg.pbLoading, zel::ValueChanged, &LoadingView::showProgress);
}

void LoadingView::active(GameConsts::LoadingType type) {
    static constexpr std::array MAP_CHANGE_PICTURES{"platform/changeBG_2.jpg", "platform/loadingBG_1.jpg"};
    Random& random = game().random();
    setSimpleMode(false);
    // Animation goes off before the value returns to 0. With a maximum of 1, values are fractions
    // until a caller sets another maximum.
    setAnimEnabled(false);
    setMaximumValue(1);
    setValue(0);
    const bool isMapChange = type == GameConsts::LoadingType::ChangeMap;
    setBackgroundImage(isMapChange ? random.pick(MAP_CHANGE_PICTURES) : "platform/changeBG_1.jpg");
    setTips(lang(random.between(text::LoadingTipFirst, text::LoadingTipLast)));
}

void LoadingView::setValue(double value) {
    _ui.imgBlackBg.pbLoading->setValue(value);
    showProgress();
}

void LoadingView::showProgress() {
    const double filled = _ui.imgBlackBg.pbLoading->getPercent();
    _ui.imgBlackBg.lblRate->setText(std::to_string(toInt(filled * 100)) + "%");
    // The offset counts from the bar's middle: on a bar 400 wide and 75% full it is 0.25 * 400 =
    // 100, and at 0% it is -200.
    _ui.imgBlackBg.imgLight->setOffset({static_cast<float>(filled - 0.5) * _ui.imgBlackBg.pbLoading->getWidth(), 0});
}

void LoadingView::setAnimSecond(double seconds) {
    _ui.imgBlackBg.pbLoading->setAnimSecond(ratioOr(1, seconds, 1));
}

void LoadingView::setTips(const std::string& tip) {
    setTips2(lang(text::LoadingTipPrefix) + tip);
}

void LoadingView::setSimpleMode(bool isSimple) {
    // Asking for the mode already shown changes nothing, so a running spinner is not restarted.
    if (isSimple == std::exchange(_isSimple, isSimple)) return;
    _ui.imgView->setVisible(!isSimple);
    _ui.imgBlackBg->setVisible(!isSimple);
    _ui.imgMiniLoading->setVisible(isSimple);
    _ui.imgMiniLoading->stopAllActions();
    if (isSimple) _ui.imgMiniLoading->runAction(engine::action::repeatForever(engine::action::rotateBy(1, 360)));
}
