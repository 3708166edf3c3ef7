/*
 * Holds a present track and at most one that waits for it to fade out. Each update moves the heard
 * gain towards the set volume, or towards 0 while a track waits, and silence lets the waiting one
 * start. Passes are timed by the file's length, so update has to be called regularly.
 */
#include "platform/engine/audio/MusicPlayer.h"

#include <algorithm>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/engine/audio/AudioDevice.h"

namespace engine {

void MusicPlayer::play(const SoundFile& file, bool loops, double loopDelay) {
    const Track track{file, loops, std::max(loopDelay, 0.0)};
    const bool isSame = _track && _track->file.path == file.path && _track->loops == loops;
    // Asking again for the present track drops the waiting one, and the gain climbs back. Its old
    // loop delay stays, as that is not compared.
    _next = isSame ? std::nullopt : std::optional(track);
    if (_next && (!isPlaying() || _fadeSeconds == 0)) startNext();
    setPaused(false);
}

void MusicPlayer::stop(bool release) {
    _track.reset();
    _next.reset();
    _device.stopMusic(release);
}

void MusicPlayer::setPaused(bool paused) {
    // Nothing is left to fade out, and the new track is the one to resume.
    if (paused && _next) startNext();
    _isPaused = paused;
    _device.setMusicPaused(paused);
}

std::string MusicPlayer::getPath() const {
    const auto& latest = _next ? _next : _track;
    return latest ? latest->file.path : "";
}

void MusicPlayer::setVolume(double volume) {
    _volume = volume > 0 ? std::min(volume, 1.0) : 0;
    // Otherwise update moves the gain there gradually.
    if (_fadeSeconds == 0 || !isPlaying()) setGain(_volume);
}

void MusicPlayer::setFadeEnabled(bool enabled, double seconds) {
    _fadeSeconds = enabled && seconds > 0 ? seconds : 0;
}

void MusicPlayer::startNext() {
    _track = std::exchange(_next, std::nullopt);
    setGain(_fadeSeconds == 0 ? _volume : 0);
    startPass();
}

void MusicPlayer::startPass() {
    _elapsed = 0;
    // The device repeats a track by itself only when there is no gap; with a delay, update starts
    // each pass.
    _device.playMusic(_track->file.path, _track->loops && _track->loopDelay == 0);
}

void MusicPlayer::setGain(double gain) {
    _gain = gain;
    _device.setMusicVolume(gain);
}

void MusicPlayer::fade(double seconds) {
    const double step = ratioOr(seconds, _fadeSeconds, 1);
    // With a fade of 2 seconds, an update of 0.1 moves the gain by at most 0.05. The clamp lands
    // exactly on its target, which the test for 0 in update relies on.
    const double gain = std::clamp(_next ? 0 : _volume, _gain - step, _gain + step);
    if (gain != _gain) setGain(gain);
}

void MusicPlayer::update(double seconds) {
    if (!isPlaying()) return;
    fade(seconds);
    _elapsed += seconds;
    // A looping file of 60 seconds with a delay of 5 begins its next pass at 65.
    const bool hasEnded = _elapsed >= _track->file.seconds + (_track->loops ? _track->loopDelay : 0);
    if (_next && _gain == 0) {
        startNext();
    } else if (hasEnded && !_track->loops) {
        // A track that ends in mid-fade hands over at once.
        _next ? startNext() : stop();
    } else if (hasEnded && _track->loopDelay > 0) {
        startPass();
    }
}

}  // namespace engine
