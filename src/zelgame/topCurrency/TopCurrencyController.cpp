/*
 * Decides anew at each opening or closing of a window whether the currency bar shows, for which
 * kind of money and above which window. The kind goes into the model, which announces it, while
 * the bar itself opens after a short delay that closeView can still cancel. The guide's events
 * only switch the bar's mask.
 */
#include "zelgame/topCurrency/TopCurrencyController.h"

#include "core/CoreEvents.h"
#include "core/Timer.h"
#include "zelgame/topCurrency/model/TopCurrencyModel.h"
#include "zelgame/topCurrency/view/TopCurrencyView.h"

namespace {

constexpr double BAR_OPEN_DELAY = 0.01;

}  // namespace

void TopCurrencyController::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::UIOpen>([this](const Event::UIOpen& event) { onUpdateState(event.view); });
    addGlobalEventHandler<Event::UIClose>([this](const Event::UIClose& event) { onUpdateState(event.view); });
    addGlobalEventHandler<Event::GuideBeginChangeTopCurrencyOrder>(
        [this](const Event::GuideBeginChangeTopCurrencyOrder& event) {
            if (event.view) refreshViewOrder();
        });
    addGlobalEventHandler<Event::GuideEndChangeTopCurrencyOrder>(&TopCurrencyController::resetViewOrder);
}

void TopCurrencyController::setExtraType(TopCurrencyConst::ExtraType kind) {
    getModel().setExtraType(kind);
}

void TopCurrencyController::openEnter(bool bgVisible) {
    // A bar that is already open keeps its background, whatever is asked for here.
    if (game().ui().isOpened<TopCurrencyView>()) return;
    // Not UI::reOpen, where it would take the place of another window's request.
    _opening.dropCallbacks();
    game().timer().delayCallback(BAR_OPEN_DELAY,
                                 {_opening, [bgVisible] { game().ui().open<TopCurrencyView>(bgVisible); }});
}

void TopCurrencyController::closeView() {
    // Without this, an opening still waiting on its timer would bring the bar back after the
    // close.
    _opening.dropCallbacks();
    game().ui().close<TopCurrencyView>();
}

void TopCurrencyController::onUpdateState(Ptr<BaseView> changed) {
    using TopCurrencyConst::ExtraType;
    ExtraType kind = ExtraType::None;
    Ptr<BaseView> owner;
    // The last open window with an entry in ViewData wins, but one full-screen window without the
    // exempting flag closes the bar at once, whatever else is open.
    for (const Ptr<BaseView>& view : game().ui().getOpenedUIs()) {
        if (view->isFullScreen() && !view->getUIDefine().disableFullScreenMasterCurrencyUI) return closeView();
        if (const auto dealtIn = TopCurrencyConst::ViewData(view->getName())) {
            kind = *dealtIn;
            owner = view;
        }
    }
    if (kind == ExtraType::None) return closeView();
    // The background is left out when the window that has just changed carries the flag.
    openEnter(!(changed && changed->getUIDefine().disableFullScreenMasterCurrencyUI));
    setExtraType(kind);
    // The owner is set here, since the kind differs from None only when a window supplied it. A
    // bar still waiting to open is not moved by this call.
    layAbove(*owner);
}

void TopCurrencyController::layAbove(const BaseView& owner) {
    // Above the window whose money it shows, so that the popups opened over that window cover it.
    if (const auto bar = game().ui().getOpenedUI<TopCurrencyView>()) bar->layAbove(owner);
}

void TopCurrencyController::setMask(bool visible) {
    if (const auto bar = game().ui().findView<TopCurrencyView>()) bar->setMask(visible);
}

void TopCurrencyController::setBarShown(bool shown) {
    if (const auto bar = game().ui().findView<TopCurrencyView>()) bar->setShown(shown);
}
