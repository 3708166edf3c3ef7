// Plays one track of music at a time, and fades from one to the next and from one volume to another.
#pragma once

#include <optional>

#include "platform/engine/audio/SoundFile.h"

namespace engine {

class AudioDevice;

class MusicPlayer {
public:
    static constexpr double DEFAULT_FADE_SECONDS = 2;

    explicit MusicPlayer(AudioDevice& device) : _device(device) {}

    /// Ends a pause. The track that is playing already goes on; `loopDelay` is the silence between two passes.
    void play(const SoundFile& file, bool loops, double loopDelay = 0);
    void stop(bool release = false);
    void setPaused(bool paused);
    bool isPlaying() const { return _track && !_isPaused; }
    /// Of the track asked for last; "" when it has ended.
    std::string getPath() const;

    void setVolume(double volume);
    double getVolume() const { return _volume; }
    /// The seconds are those from silence to full volume.
    void setFadeEnabled(bool enabled, double seconds = DEFAULT_FADE_SECONDS);

    void update(double seconds);

private:
    struct Track {
        SoundFile file;
        bool loops;
        double loopDelay;
    };

    void startNext();
    void startPass();
    void fade(double seconds);
    void setGain(double gain);

    AudioDevice& _device;
    std::optional<Track> _track;
    /// Waits for the present one to fade out.
    std::optional<Track> _next;
    double _elapsed = 0;
    double _volume = 1;
    /// The volume that is heard.
    double _gain = 0;
    double _fadeSeconds = DEFAULT_FADE_SECONDS;
    bool _isPaused = false;
};

}  // namespace engine
