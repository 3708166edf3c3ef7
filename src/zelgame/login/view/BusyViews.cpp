#include "zelgame/login/view/BusyViews.h"

#include "core/utils/Lang.h"
#include "texts/login.h"

void BusyView::startSpinning(int textId) {
    constexpr double TICK = 0.03;
    constexpr float DEGREES_A_TICK = 10;
    _ui.label_connecting->setText(lang(textId));
    clearTimer();
    setTimer(TICK, [this] { _ui.juhua->setRotation(_ui.juhua->getRotation() + DEGREES_A_TICK); });
}

void ReqServerListView::active() {
    startSpinning(text::FetchingServerList);
}

void DisconnectView::active() {
    constexpr double FIRST_TEXT_SECONDS = 3;
    startSpinning(text::ConnectionLost);
    game().timer().delayCallback(FIRST_TEXT_SECONDS,
                                 {whileOpen(), [this] { _ui.label_connecting->setText(lang(text::Reconnecting)); }});
}
