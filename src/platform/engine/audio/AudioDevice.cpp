/*
 * Plays effects and music through SDL_mixer, one mixer channel for each slot. Effects are decoded
 * whole into shared chunks, held by the slot that plays them and, if asked for, by a cache keyed
 * by path. Music is streamed from a single open file. Opening the device starts SDL's audio and
 * then the mixer, and the destructor undoes both in reverse.
 */
#include "platform/engine/audio/AudioDevice.h"

#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/base/Log.h"

namespace engine {
namespace {

constexpr int OUTPUT_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int LOOP_FOREVER = -1;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 gives 64.
int toMixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class MixerDevice final : public AudioDevice {
public:
    ~MixerDevice() override {
        // Members are destroyed only after this body, so the sounds are freed here, while the
        // mixer is still open.
        _playing.clear();
        _kept.clear();
        _music.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preload(const std::string& path) override { decode(path, true); }

    void play(int slot, const std::string& path, bool loops, double volume, bool keeps) override {
        // An argument of -1 only asks for the number of channels. With 8 of them, slot 8 makes it
        // grow to 9.
        if (slot >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(slot + 1);
        stop(slot);
        // The slot's reference keeps a chunk alive while it plays, even when the cache does not
        // hold it.
        const Chunk& chunk = _playing[slot] = decode(path, keeps);
        setVolume(slot, volume);
        if (chunk) Mix_PlayChannel(slot, chunk.get(), loops ? LOOP_FOREVER : 0);
    }

    void stop(int slot) override {
        // Halting comes first, as the erased reference may be the last one to the chunk being
        // played.
        Mix_HaltChannel(slot);
        _playing.erase(slot);
    }

    void setPaused(int slot, bool paused) override { paused ? Mix_Pause(slot) : Mix_Resume(slot); }
    void setVolume(int slot, double volume) override { Mix_Volume(slot, toMixerVolume(volume)); }

    void playMusic(const std::string& path, bool loops) override {
        // The same path keeps its file open and only starts over; another path closes it, so that
        // the next line loads the new one.
        stopMusic(path != _musicPath);
        if (!_music) _music.reset(Mix_LoadMUS(path.c_str()));
        _musicPath = path;
        if (!_music || Mix_PlayMusic(_music.get(), loops ? LOOP_FOREVER : 0) != 0) {
            log_error_once("cannot read the sound {}", path);
        }
    }

    void stopMusic(bool release) override {
        Mix_HaltMusic();
        if (release) _music.reset();
    }

    void setMusicPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    void setMusicVolume(double volume) override { Mix_VolumeMusic(toMixerVolume(volume)); }

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;

    Chunk decode(const std::string& path, bool keeps) {
        if (const auto kept = _kept.find(path); kept != _kept.end()) return kept->second;
        const Chunk chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
        if (!chunk) log_error_once("cannot read the sound {}", path);
        // A failed decode is not remembered, so the next request tries the file again.
        if (chunk && keeps) _kept[path] = chunk;
        return chunk;
    }

    std::map<std::string, Chunk> _kept;
    std::map<int, Chunk> _playing;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> _music{nullptr, Mix_FreeMusic};
    std::string _musicPath;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(OUTPUT_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, BUFFER_SAMPLES) == 0) {
        return std::make_unique<MixerDevice>();
    }
    log_warn("playing without sound: {}", SDL_GetError());
    // SDL counts the starts of a subsystem, so only a successful one is undone, and only after its
    // error has been read.
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace engine
