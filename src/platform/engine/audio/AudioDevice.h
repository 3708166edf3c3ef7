// The sound card: numbered slots that play effects from memory, and one stream of music. It knows no rules.
#pragma once

#include <memory>
#include <string>

namespace engine {

/// Paths are paths on disk; volumes run from 0 to 1.
class AudioDevice {
public:
    /// The system's output; empty, with a warning, when there is none.
    static std::unique_ptr<AudioDevice> open();
    virtual ~AudioDevice() = default;

    // This base plays nothing.
    virtual void preload(const std::string& /*path*/) {}
    /// With `keeps`, the decoded sound stays in memory for its next play.
    virtual void play(int /*slot*/, const std::string& /*path*/, bool /*loops*/, double /*volume*/, bool /*keeps*/) {}
    virtual void stop(int /*slot*/) {}
    virtual void setPaused(int /*slot*/, bool /*paused*/) {}
    virtual void setVolume(int /*slot*/, double /*volume*/) {}

    virtual void playMusic(const std::string& /*path*/, bool /*loops*/) {}
    /// Without `release`, the file stays open for another play.
    virtual void stopMusic(bool /*release*/) {}
    virtual void setMusicPaused(bool /*paused*/) {}
    virtual void setMusicVolume(double /*volume*/) {}
};

}  // namespace engine
