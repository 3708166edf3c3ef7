/*
 * Shows the window for a newly opened function, fades it in with a copy of the HUD icon, and on a
 * tap or after a countdown fades it out while an event sends the icon to the HUD. Every run begins
 * with deactive, which clears the timer, the actions, the hidden HUD button and the unsettled
 * opening that a previous run may have left. Until startFlight, deactive is responsible for
 * settling the opening; from then on the landing callback is.
 */
#include "zelgame/funcOpen/view/FuncOpenView.h"

#include "core/GameMode.h"
#include "core/ui/UI.h"
#include "core/ui/WidgetMarks.h"
#include "platform/base/Log.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/Button.h"
#include "schema/function_open.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/FuncOpenEvents.h"
#include "zelgame/funcOpen/model/FuncOpenModel.h"
#include "zelgame/funcOpen/model/constData/FuncOpenDefine.h"
#include "zelgame/funcOpen/view/FuncOpenTargets.h"

namespace {

constexpr auto ICON_NAME = "funcBtn";

// These two land in the task window instead of on a function button, so they do without _btnInfo,
// which may be empty for them.
bool isTaskFunction(int funcId) {
    return funcId == FuncId::ReincarnationTask || funcId == FuncId::God_Pet_Task;
}

void setButtonFace(Ptr<zel::Widget> widget, const std::string& picture) {
    const auto button = widget.as<zel::Button>();
    button ? button->setPictureName(picture) : widget->setBackground(picture);
}

}  // namespace

// A picture here also tells setUpButtonIcon that the HUD button already serves another function
// and must not be hidden. A missing row or an empty icon_name gives no picture, and the button
// then counts as the function's own.
std::string getOwnFuncIcon(int funcId) {
    if (funcId == FuncId::Pet_Reincarnation) return "img_rebornIcon.png";
    if (funcId == FuncId::PetStar) return "icons/playhall/043.png";
    if (funcId == FuncId::PetAptitude) return "icons/playhall/044.png";
    if (funcId != FuncId::Flyup && funcId != FuncId::PetSpell) return {};
    const auto row = ConfigManager::getFunctionOpenCfg(funcId);
    return row && !row->icon_name.empty() ? row->icon_name + ".png" : "";
}

void FuncOpenView::bindAllEvents() {
    bindEvent(_ui.wtBg, &FuncOpenView::doClose);
}

void FuncOpenView::active(int funcId) {
    // Must run before _funcId changes, because it settles a pending opening under the old number.
    deactive();
    _funcId = funcId;
    _isUnsettled = true;
    _isClickBlocked = true;
    getRootWidget()->setAlpha(0);
    _ui.pbIcon->destroyChild(ICON_NAME);

    const auto row = ConfigManager::getFunctionOpenCfg(funcId);
    if (!row) {
        log_error("没有功能配置 功能id = {}", funcId);
        return closeSoon();
    }
    _ui.labName->setText(row->name);
    _btnInfo = FuncOpenDefine::FuncBtnInfo(row->btn_id);
    setUpIcon() ? startShow() : closeSoon();
}

void FuncOpenView::deactive() {
    clearTimer();
    getRootWidget()->stopAllActions();
    // Closed before the flight, which would have shown it again.
    if (const auto target = std::exchange(_hiddenTarget, {})) target->setVisible(true);
    if (std::exchange(_isUnsettled, false)) FuncOpenController::getModel().settleOpening(_funcId);
}

bool FuncOpenView::setUpIcon() {
    if (isTaskFunction(_funcId)) return setUpTaskIcon();
    if (_btnInfo) return setUpButtonIcon();
    log_error("没有按钮错误 功能id = {}", _funcId);
    return true;
}

bool FuncOpenView::setUpTaskIcon() {
    const auto panel = game().ui().getOpenedUI("HudTaskView").as<FuncTaskPanel>();
    if (!panel) return false;
    const bool isReincarnation = _funcId == FuncId::ReincarnationTask;
    // Without the panel the show is called off, but a missing button only means that there is
    // nothing to hide.
    hideUntilLanding(isReincarnation ? panel->getReinTaskBtn() : panel->getGodPetBtn());
    const auto icon = zel::Widget::create(zel::Button::TYPE);
    setButtonFace(icon, isReincarnation ? "img_reborntask.png" : "img_hudgodpet.png");
    icon->setScale(isReincarnation ? 0.8F : 1.2F);
    putIcon(icon);
    return true;
}

bool FuncOpenView::setUpButtonIcon() {
    const auto panel = game().ui().getOpenedUI(_btnInfo->viewName).as<FuncBtnPanel>();
    // A son has no widget of its own in the panel, so its icon is cloned from the folder's and
    // flies there.
    const auto target = panel ? panel->getFuncBtn(_btnInfo->parentId.value_or(_btnInfo->btnId)) : nullptr;
    if (!target) return false;

    const auto icon = target->clone();
    const bool isSon = _btnInfo->parentId.has_value();
    const std::string face = isSon ? FuncOpenDefine::getCurBtnIcon(_btnInfo->btnId) : getOwnFuncIcon(_funcId);
    if (!face.empty()) setButtonFace(icon, face);
    putIcon(icon);

    const auto tag = target->getIntParam(FuncBtnPanel::TAG_PARAM);
    // A son's target stays when its tag is one of these two folder numbers, since the widget then
    // stands for the folder and not for a single son. Any other button stays when the function has
    // its own picture, because it was on the HUD before.
    const bool staysVisible = isSon ? tag == FuncBtn::Classify_XB || tag == FuncBtn::Classify_TZFL : !face.empty();
    if (!staysVisible) hideUntilLanding(target);
    return true;
}

void FuncOpenView::putIcon(const Shared<zel::Widget>& icon) {
    // The clone carries over the target's state, so visibility, touch and red dot are set anew.
    // The name is what active and hideFuncBtn find the icon by.
    icon->setName(ICON_NAME);
    icon->setTouchEnabled(false);
    icon->setVisible(true);
    WidgetMarks::setRedDocVisible(icon, false);
    _ui.pbIcon->addChild(icon);
    icon->setAnchorPoint(0.5F, 0.5F);
    icon->setAlignment(zel::Anchor::Center);
}

void FuncOpenView::hideUntilLanding(Ptr<zel::Widget> target) {
    _hiddenTarget = target;
    if (target) target->setVisible(false);
}

void FuncOpenView::hideFuncBtn() {
    if (const auto icon = _ui.pbIcon->getDirectChild(ICON_NAME)) icon->setVisible(false);
}

void FuncOpenView::startShow() {
    using namespace engine::action;
    // The 1.5 seconds are counted in whole ticks: 1.5, 0.5, -0.5, so the window closes on the
    // second tick. Ticks under the loading window do not count.
    _countdown = FuncOpenDefine::AutoCloseCountdown;
    setTimer(1, &FuncOpenView::onSecond);
    getRootWidget()->runAction(sequence(
        {engine::action::fadeIn(FuncOpenDefine::FadeInOutTime), call({this, [this] { _isClickBlocked = false; }})}));
}

void FuncOpenView::onSecond() {
    if (!game().ui().isOpened("LoadingView")) _countdown -= 1;
    if (_countdown <= 0) doClose();
}

void FuncOpenView::doClose() {
    using namespace engine::action;
    // Tests and sets the block in one step, so a tap and a timer tick cannot start two flights.
    if (std::exchange(_isClickBlocked, true)) return;
    clearTimer();
    getRootWidget()->runAction(
        sequence({engine::action::fadeOut(FuncOpenDefine::FadeInOutTime), call({this, &FuncOpenView::close})}));
    startFlight();
}

void FuncOpenView::startFlight() {
    // Leaves before _isUnsettled is cleared, so that deactive still settles the opening although
    // no icon flies.
    if (!isTaskFunction(_funcId) && !_btnInfo) return log_error("没有配置按钮id，无法飞图标");
    // The window is gone after a fade of 0.5 seconds, while the flight takes 0.2 + 0.8. With these
    // two still set, deactive would show the button and settle the opening before the icon lands.
    _hiddenTarget = nullptr;
    _isUnsettled = false;
    const engine::Vec2 from = _ui.pbIcon->getDerivedPosition();
    // Copied into the callback, which is bound to the controller, because the view may already
    // greet another function at the landing.
    const Event::FuncOpenFlyIconEnd end{.funcId = _funcId, .btnId = isTaskFunction(_funcId) ? 0 : _btnInfo->btnId};
    // The flight outlasts the show. Its landing is where the HUD starts the function's guide, if it can.
    const Callback<> onLanded{FuncOpenController::get(), [end] {
                                  fireGlobalEvent(end);
                                  FuncOpenController::getModel().settleOpening(end.funcId);
                              }};
    if (_funcId == FuncId::ReincarnationTask) {
        fireGlobalEvent(Event::ReinTaskFuncOpenFlyIcon{.pos = from, .cb = onLanded});
    } else if (_funcId == FuncId::God_Pet_Task) {
        fireGlobalEvent(Event::PetGodTaskOpen{.pos = from, .cb = onLanded});
    } else {
        fireGlobalEvent(Event::FuncOpenFlyIcon{.btnInfo = _btnInfo, .pos = from, .cb = onLanded, .funcId = _funcId});
    }
}

/// Not from within its own opening.
void FuncOpenView::closeSoon() {
    constexpr double MOMENT = 0.01;
    setTimer(MOMENT, &FuncOpenView::close);
}
