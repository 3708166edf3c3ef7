/*
 * Steps a counter from 0 to 3 on a repeating timer and redraws the bars from it, until deactive()
 * kills the timer.
 */
#include "zelgame/sociality/view/SocialityVoiceView.h"

namespace {

constexpr double BAR_STEP_SECONDS = 0.2;
/// No bar, then one, two and three.
constexpr int BAR_STEPS = 4;

}  // namespace

void SocialityVoiceView::active() {
    setViewType(false);
    // Calling active() twice in a row would otherwise leave the first timer running and advance
    // the bars twice as often.
    killTimer(_recordTimerIndex);
    _curTimeStep = 0;
    showBars();
    _recordTimerIndex = setTimer(BAR_STEP_SECONDS, [this] {
        _curTimeStep = (_curTimeStep + 1) % BAR_STEPS;
        showBars();
    });
}

void SocialityVoiceView::deactive() {
    killTimer(std::exchange(_recordTimerIndex, 0));
}

void SocialityVoiceView::setViewType(bool out) {
    _isOut = out;
    _ui.sc1->setState(out ? 1 : 0);
}

void SocialityVoiceView::showBars() {
    int number = 0;
    for (const auto& bar : _ui.sc1.wtSentVioce.imgVoiceBar) bar->setVisible(++number <= _curTimeStep);
}
