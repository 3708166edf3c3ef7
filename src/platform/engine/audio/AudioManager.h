// The sound of a run. Without a sound card, or without a window, everything takes its time as usual, in silence.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/base/Owner.h"
#include "platform/engine/audio/EffectPlayer.h"
#include "platform/engine/audio/MusicPlayer.h"

namespace engine {

class Director;

class AudioManager : public Owner {
public:
    explicit AudioManager(Director& director);
    ~AudioManager();
    static AudioManager& get();

    EffectPlayer& effects() { return _effects; }
    MusicPlayer& music() { return _music; }
    /// An asset by name; empty when it is missing or corrupt. Such a one is looked for again the next time.
    Ptr<const SoundFile> findSound(const std::string& name);

private:
    void update();

    Director& _director;
    std::unique_ptr<AudioDevice> _device;
    EffectPlayer _effects{*_device};
    MusicPlayer _music{*_device};
    std::unordered_map<std::string, SoundFile> _sounds;
};

}  // namespace engine
