/*
 * Scales the music down, then lets a timer bring it back.
 */
#include "zelgame/common/MusicDip.h"

#include "core/Audio.h"
#include "core/GameMode.h"
#include "core/managers/TimerManager.h"

void MusicDip::play() {
    Audio& audio = game().audio();
    // From 0.8 a dip goes to 0.56; reading the level again during it would make 0.56 the one
    // restored.
    if (!_remembered) _remembered = audio.getBGScale();
    // The wait starts afresh with the latest call.
    if (_restore != TimerId{}) game().timerManager().removeTimer(_restore);
    if (_depth.sudden) audio.setFadeEnabled(false);
    audio.setBGScale(*_remembered * _depth.scale);
    _restore = game().timerManager().delayToTime({this, [this](double) { restore(); }}, _depth.seconds);
}

void MusicDip::restore() {
    _restore = {};
    if (_remembered) game().audio().setBGScale(*_remembered);
    if (_depth.sudden) game().audio().setFadeEnabled(true);
    _remembered.reset();
}
