// Plays short sounds on channels, each of which has a volume and a limit on the sounds at once.
#pragma once

#include <map>
#include <vector>

#include "platform/engine/audio/SoundFile.h"

namespace engine {

class AudioDevice;

/// 0 is none; a handle is never given twice.
using SoundHandle = int;

struct EffectOptions {
    int channel = 1;
    bool loops = false;
    /// On a full channel, a sound takes the place of the oldest of the lowest priority, unless that is above its own.
    int priority = 1;
    /// Off, a sound that is still playing on the channel starts again.
    bool overlaps = false;
};

class EffectPlayer {
public:
    struct Sound {
        SoundHandle handle;
        std::string path;
        EffectOptions options;
        int slot;
        double secondsLeft;
        bool isPaused = false;
    };

    explicit EffectPlayer(AudioDevice& device) : _device(device) {}

    /// Gives 0 when the channel is full of more important sounds.
    SoundHandle play(const SoundFile& file, const EffectOptions& options);
    void preload(const SoundFile& file);
    /// Oldest first.
    const std::vector<Sound>& getSounds() const { return _sounds; }

    void stop(SoundHandle handle);
    void setPaused(SoundHandle handle, bool paused);
    void stopAll(int channel);
    /// Sounds started later are not affected.
    void setAllPaused(int channel, bool paused);

    void setVolume(int channel, double volume);
    double getVolume(int channel) { return _channels[channel].volume; }
    void setLimit(int channel, int sounds) { _channels[channel].limit = sounds; }
    /// Decoded sounds up to this size stay in memory, on the channels that have their cache on.
    void setSmallSoundLimit(std::size_t bytes) { _smallSoundBytes = bytes; }
    void setWaveCacheEnabled(int channel, bool enabled) { _channels[channel].hasCache = enabled; }

    void update(double seconds);

private:
    struct Channel {
        int limit = 8;
        double volume = 1;
        bool hasCache = true;
    };

    template <class Predicate>
    void stopIf(Predicate matches);
    bool makeRoom(const EffectOptions& options);
    int findFreeSlot() const;

    AudioDevice& _device;
    std::map<int, Channel> _channels;
    std::vector<Sound> _sounds;
    std::size_t _smallSoundBytes = 512 * 1024;
    SoundHandle _lastHandle = 0;
};

}  // namespace engine
