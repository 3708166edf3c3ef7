#include "zelgame/tip/view/TipFightCountDownView.h"

void TipFightCountDownView::active(int seconds) {
    _secondsLeft = seconds;
    _ui.labTime->setText(seconds);
    clearTimer();
    setTimer(1, &TipFightCountDownView::onSecond);
}

void TipFightCountDownView::onSecond() {
    if (_secondsLeft <= 0) return close();
    _ui.labTime->setText(--_secondsLeft);
}
