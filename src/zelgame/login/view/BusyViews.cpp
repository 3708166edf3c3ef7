#include "zelgame/login/view/BusyViews.h"

#include "core/utils/Lang.h"
#include "texts/login.h"

void BusyView::startSpinning(int textId) {
    constexpr double TICK = 0.03;
    constexpr float DEGREES_A_TICK = 10;
    _ui.box.label_connecting->setText(lang(textId));
    clearTimer();
    setTimer(TICK, [this] { _ui.box.juhua->setRotation(_ui.box.juhua->getRotation() + DEGREES_A_TICK); });
}

void ReqServerListView::active() {
    // The login screen's state line below, which says the same, is then seen whole rather than cut by the box.
    constexpr float RAISE = 60;
    _ui.box->setOffset({0, RAISE});
    startSpinning(text::FetchingServerList);
}

void DisconnectView::active() {
    constexpr double FIRST_TEXT_SECONDS = 3;
    startSpinning(text::ConnectionLost);
    game().timer().delayCallback(
        FIRST_TEXT_SECONDS, {whileOpen(), [this] { _ui.box.label_connecting->setText(lang(text::Reconnecting)); }});
}
