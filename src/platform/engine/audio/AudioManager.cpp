#include "platform/engine/audio/AudioManager.h"

#include <algorithm>

#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/loop/Director.h"

namespace engine {
namespace {

/// A sound started at the end of a stalled frame has not played through that stall.
constexpr double LONGEST_AUDIO_STEP = 0.1;

std::unique_ptr<AudioDevice> chooseDevice(const Director& director) {
    auto device = director.window() ? AudioDevice::open() : nullptr;
    return device ? std::move(device) : std::make_unique<AudioDevice>();
}

}  // namespace

AudioManager::AudioManager(Director& director) : _director(director), _device(chooseDevice(director)) {
    director.onAfterUpdate.connect({this, &AudioManager::update});
}

AudioManager::~AudioManager() = default;

AudioManager& AudioManager::get() {
    return Director::get().service<AudioManager>();
}

Ptr<const SoundFile> AudioManager::findSound(const std::string& name) {
    if (const auto known = findIn(_sounds, name)) return known;
    auto sound = SoundFile::findAsset(_director.files(), name);
    return sound ? &(_sounds[name] = std::move(*sound)) : nullptr;
}

// Sound ignores the time scale.
void AudioManager::update() {
    const double seconds = std::min(_director.getDeltaTime(), LONGEST_AUDIO_STEP);
    _effects.update(seconds);
    _music.update(seconds);
}

}  // namespace engine
