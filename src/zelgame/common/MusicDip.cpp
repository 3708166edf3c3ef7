#include "zelgame/common/MusicDip.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"

void MusicDip::play() {
    Audio& audio = game().audio();
    if (!_remembered) _remembered = audio.getBGScale();
    if (_restore != TimerId{}) game().timerManager().removeTimer(_restore);
    audio.setBGScale(*_remembered * Scale);
    _restore = game().timerManager().delayToTime({this, [this](double) { restore(); }}, Seconds);
}

void MusicDip::restore() {
    _restore = {};
    if (_remembered) game().audio().setBGScale(*_remembered);
    _remembered.reset();
}
