/*
 * Starts, limits and times short sounds, keeping a list that matches the slots in use on the
 * device. A new sound first ends its own repeat, then makes room on its channel, then takes a free
 * slot. The device is never asked whether a sound has finished: update counts down the length of
 * its file. Sounds leave the list only through stopIf, which silences their slots as well.
 */
#include "platform/engine/audio/EffectPlayer.h"

#include <algorithm>

#include "platform/engine/audio/AudioDevice.h"

namespace engine {
namespace {

/// The device plays a little behind the frames; a sound is given this long to ring out.
constexpr double OUTPUT_LAG_SECONDS = 0.1;

}  // namespace

// The predicate runs twice over the list, so it must give the same answer both times.
template <class Predicate>
void EffectPlayer::stopIf(Predicate matches) {
    for (const Sound& sound : _sounds) {
        if (matches(sound)) _device.stop(sound.slot);
    }
    std::erase_if(_sounds, matches);
}

SoundHandle EffectPlayer::play(const SoundFile& file, const EffectOptions& options) {
    if (!options.overlaps) {
        // Done before the limit is checked, so that a restarted sound gives up its own place
        // first.
        stopIf([&](const Sound& sound) { return sound.options.channel == options.channel && sound.path == file.path; });
    }
    if (!makeRoom(options)) return 0;

    const Channel& channel = _channels[options.channel];
    const int slot = findFreeSlot();
    _device.play(slot, file.path, options.loops, channel.volume,
                 channel.hasCache && file.waveBytes <= _smallSoundBytes);
    _sounds.push_back({++_lastHandle, file.path, options, slot, file.seconds + OUTPUT_LAG_SECONDS});
    return _lastHandle;
}

bool EffectPlayer::makeRoom(const EffectOptions& options) {
    int count = 0;
    const Sound* least = nullptr;
    for (const Sound& sound : _sounds) {
        if (sound.options.channel != options.channel) continue;
        ++count;
        // The strict comparison keeps the oldest among equals. On a channel limited to 3 with
        // priorities 2, 1, 1, a new sound of priority 1 replaces the second, and one of priority 0
        // is refused.
        if (!least || sound.options.priority < least->options.priority) least = &sound;
    }
    if (count < _channels[options.channel].limit) return true;
    // Nothing to replace means that the limit is 0 or less, so the channel takes no sounds.
    if (!least || least->options.priority > options.priority) return false;
    stop(least->handle);
    return true;
}

// Slots are shared by all channels; with 0, 1 and 3 in use, this gives 2.
int EffectPlayer::findFreeSlot() const {
    int slot = 0;
    while (std::ranges::count(_sounds, slot, &Sound::slot) > 0) ++slot;
    return slot;
}

void EffectPlayer::preload(const SoundFile& file) {
    if (file.waveBytes <= _smallSoundBytes) _device.preload(file.path);
}

void EffectPlayer::stop(SoundHandle handle) {
    stopIf([handle](const Sound& sound) { return sound.handle == handle; });
}

void EffectPlayer::stopAll(int channel) {
    stopIf([channel](const Sound& sound) { return sound.options.channel == channel; });
}

void EffectPlayer::setPaused(SoundHandle handle, bool paused) {
    const auto sound = std::ranges::find(_sounds, handle, &Sound::handle);
    if (sound == _sounds.end()) return;
    sound->isPaused = paused;
    _device.setPaused(sound->slot, paused);
}

void EffectPlayer::setAllPaused(int channel, bool paused) {
    for (const Sound& sound : _sounds) {
        // Changes the entry in place, so the list can be walked meanwhile.
        if (sound.options.channel == channel) setPaused(sound.handle, paused);
    }
}

void EffectPlayer::setVolume(int channel, double volume) {
    // Negative values and NaN both fail the comparison and become 0.
    volume = volume > 0 ? std::min(volume, 1.0) : 0;
    // Stored for sounds that start later, whereas the loop reaches those already playing.
    _channels[channel].volume = volume;
    for (const Sound& sound : _sounds) {
        if (sound.options.channel == channel) _device.setVolume(sound.slot, volume);
    }
}

void EffectPlayer::update(double seconds) {
    for (Sound& sound : _sounds) {
        // Paused sounds keep their remaining time, and looping ones end only when stopped or
        // replaced.
        if (!sound.isPaused && !sound.options.loops) sound.secondsLeft -= seconds;
    }
    stopIf([](const Sound& sound) { return sound.secondsLeft <= 0; });
}

}  // namespace engine
