// The game's sound: music and effects by their keys in the table `audio`, under the player's settings.
#pragma once

#include <optional>
#include <string>

#include "core/SoundIds.h"
#include "core/base/PerRun.h"
#include "platform/base/Owner.h"

namespace engine {
class AudioManager;
}

/// Volumes run from 0 to 1. The handle of a sound that did not start is 0.
class Audio : public PerRun<Audio>, public Owner, public SoundIds {
public:
    using Handle = int;

    enum Channel { EffectChannel = 1, ChatChannel = 2, NPCSpeechChannel = 3 };
    enum LoopFlag { IS_NOT_LOOP = 0, IS_LOOP = 1 };

    struct Sound {
        std::string path;
        bool isLoop = false;
        double loopDelay = 0;
        bool isAddable = false;
        int priority = 1;
    };

    Audio();

    /// Whether the key has a row, and its resource pack is on the device.
    bool getHasFile(const std::string& id) const;
    /// Picks one of the row's files anew each time. A key without a row is taken as the file's name.
    Sound toAudioPath(const std::string& id) const;

    /// Only a forced sound plays behind the loading screen. Without a priority, the row's holds.
    Handle playEffect(const std::string& id, bool force = false, Channel channel = EffectChannel,
                      std::optional<int> priority = std::nullopt);
    Handle playVoiceEffect(const std::string& id);
    /// A recorded voice, by its path on disk.
    Handle playChatEffect(const std::string& path);
    void preloadEffect(const std::string& id);

    void stopEffect(Handle handle);
    void pauseEffect(Handle handle);
    void resumeEffect(Handle handle);
    void stopAllEffects(Channel channel = EffectChannel);
    void pauseAllEffects(Channel channel = EffectChannel);
    void resumeAllEffects(Channel channel = EffectChannel);
    void setEffectsVolume(double volume, Channel channel = EffectChannel);
    double getEffectsVolume(Channel channel = EffectChannel) const;

    /// While music is switched off or forbidden, the track is loaded and paused.
    void playMusic(const std::string& id);
    void playLoginMusic() { playMusic(LOGIN_BG_MUSIC_ID); }
    /// The scene's music and, a moment later, its surround loop.
    void playMapMusic(int sceneId);
    void stopMusic(bool release = false);
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    /// Holds for the tracks started afterwards.
    void setEnableMusic(bool enabled) { _isMusicEnabled = enabled; }
    void setFadeEnabled(bool enabled, double seconds = 2);

    void setMusicVolume(double volume);
    /// As it was set, without the factor.
    double getMusicVolume() const;
    double getRealMusicVolume() const;
    /// A factor on the music's volume, to duck it under a sound.
    void setBGScale(double factor);
    double getBGScale() const { return _bgScale; }

    // These three factors are kept, and apply to nothing.
    void setUIBGScale(double factor) { _uiBgScale = factor; }
    void setEffectScale(double factor) { _effectScale = factor; }
    void setVoiceScale(double factor) { _voiceScale = factor; }

    // Windows and characters have no music or voice of their own; their callers may ask all the same.
    void playUIMusic(const std::string& /*id*/) {}
    void stopUIMusic() {}
    void playVoice(const std::string& /*id*/) {}
    void stopVoice() {}

private:
    void playSurround(const std::string& id);

    engine::AudioManager& _player;
    std::optional<double> _musicVolume;
    double _bgScale = 1;
    double _uiBgScale = 1;
    double _effectScale = 1;
    double _voiceScale = 1;
    bool _isMusicEnabled = true;
    Handle _surround = 0;
};
