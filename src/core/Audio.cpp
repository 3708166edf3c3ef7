/*
 * Plays sounds and music by id on the engine's effect channels and music player. An id passes
 * getHasFile, then toAudioPath turns its config row into a file path and play options, and the
 * player looks up the file; an effect that fails on the way yields handle 0. The sound and music
 * switches are read from the game's hooks at each start by id. The wanted music volume and a
 * background scale are stored apart and multiplied when applied.
 */
#include "core/Audio.h"

#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/ProfileScope.h"
#include "core/managers/TimerManager.h"
#include "core/sdk/Sdk.h"
#include "core/ui/UI.h"
#include "core/update/DownloadExtLogic.h"
#include "platform/base/Log.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/engine/audio/AudioManager.h"
#include "schema/audio.h"
#include "schema/scene.h"

namespace {

constexpr std::size_t SMALL_SOUND_BYTES = 614400;
constexpr std::size_t SMALL_SOUND_BYTES_ON_IOS = 409600;
constexpr int MOST_EFFECTS_AT_ONCE = 5;
constexpr double SURROUND_DELAY = 0.5;
constexpr int SURROUND_PRIORITY = 100;
constexpr std::string_view NO_SURROUND = "0";

/// Until the settings have been read, sound is on.
bool isSwitchedOn(const Callback<bool()>& setting) {
    return !setting || setting();
}

}  // namespace

Audio::Audio() : _player(engine::AudioManager::get()) {
    const bool isIos = Sdk::get().isIos;
    auto& effects = _player.effects();
    effects.setSmallSoundLimit(isIos ? SMALL_SOUND_BYTES_ON_IOS : SMALL_SOUND_BYTES);
    // The effect channel takes up to five sounds at once, chat and NPC speech one each. On iOS
    // none of the three caches waves.
    for (const Channel channel : {EffectChannel, ChatChannel, NPCSpeechChannel}) {
        effects.setLimit(channel, channel == EffectChannel ? MOST_EFFECTS_AT_ONCE : 1);
        // Every voice message is a new file, so keeping them would only fill the memory.
        effects.setWaveCacheEnabled(channel, !isIos && channel != ChatChannel);
    }
}

// An id without a config row counts as missing. When IsExt is set, the row's ext must be present
// as well.
bool Audio::getHasFile(const std::string& id) const {
    const auto row = ConfigManager::getAudio(id);
    return row && (!game().config().IsExt || DownloadExtLogic::get().hasExt(row->ext));
}

Audio::Sound Audio::toAudioPath(const std::string& id) const {
    const auto pathOf = [](const std::string& name) { return "sound/" + name + ".ogg"; };
    const auto row = ConfigManager::getAudio(id);
    // Without a row or any listed files, the id itself is the file name: "click" becomes
    // sound/click.ogg, with default options.
    if (!row || row->res.empty()) return {.path = pathOf(id)};
    // The file is picked at random on each call, so a caller must keep the returned Sound: asking
    // again may name another file.
    return {.path = pathOf(game().random().pick(row->res)),
            .isLoop = row->loop == IS_LOOP,
            .loopDelay = row->loopdelay,
            .isAddable = row->addable == 1,
            .priority = row->priority.value_or(1)};
}

// `force` skips only the loading window's check; a missing id or switched-off sound still gives 0.
// A given `priority` overrides the row's.
Audio::Handle Audio::playEffect(const std::string& id, bool force, Channel channel, std::optional<int> priority) {
    if (!getHasFile(id)) return 0;
    if (!force && game().ui().isOpened("LoadingView")) return 0;
    if (!isSwitchedOn(game().hooks().isAudioOn)) {
        pauseAllEffects();
        return 0;
    }

    const Sound sound = toAudioPath(id);
    const ProfileScope scope("Player Audio : ", id);
    const auto file = _player.findSound(sound.path);
    if (!file) return 0;
    return _player.effects().play(*file, {.channel = channel,
                                          .loops = sound.isLoop,
                                          .priority = priority.value_or(sound.priority),
                                          .overlaps = sound.isAddable});
}

Audio::Handle Audio::playVoiceEffect(const std::string& id) {
    log_info("playVoiceEffect  {}", id);
    return playEffect(id, true, NPCSpeechChannel);
}

Audio::Handle Audio::playChatEffect(const std::string& path) {
    log_info("playChatEffect  {}", path);
    const auto file = engine::SoundFile::findOnDisk(path);
    return file ? _player.effects().play(*file, {.channel = ChatChannel, .priority = 0}) : 0;
}

void Audio::preloadEffect(const std::string& id) {
    if (const auto file = _player.findSound(toAudioPath(id).path)) _player.effects().preload(*file);
}

void Audio::stopEffect(Handle handle) {
    _player.effects().stop(handle);
}

void Audio::pauseEffect(Handle handle) {
    _player.effects().setPaused(handle, true);
}

void Audio::resumeEffect(Handle handle) {
    _player.effects().setPaused(handle, false);
}

void Audio::stopAllEffects(Channel channel) {
    _player.effects().stopAll(channel);
}

void Audio::pauseAllEffects(Channel channel) {
    _player.effects().setAllPaused(channel, true);
}

void Audio::resumeAllEffects(Channel channel) {
    _player.effects().setAllPaused(channel, false);
}

void Audio::setEffectsVolume(double volume, Channel channel) {
    _player.effects().setVolume(channel, volume);
}

double Audio::getEffectsVolume(Channel channel) const {
    return _player.effects().getVolume(channel);
}

// An unknown id leaves the current music playing, whereas a known id whose file isn't found stops
// it.
void Audio::playMusic(const std::string& id) {
    if (!getHasFile(id)) return;
    const Sound sound = toAudioPath(id);
    log_info("the music changes to {}", sound.path);
    const auto file = _player.findSound(sound.path);
    file ? _player.music().play(*file, sound.isLoop, sound.loopDelay) : _player.music().stop();
    // The pause comes after the start, so resumeMusic later continues the new track.
    if (!isSwitchedOn(game().hooks().isMusicOn) || !_isMusicEnabled) pauseMusic();
}

void Audio::playMapMusic(int sceneId) {
    const auto scene = ConfigManager::getScene(sceneId);
    if (!scene) return;
    playMusic(scene->music);
    // The id is copied into the callback because `scene` is gone when the timer fires.
    game().timerManager().delayToTime({this, [this, id = scene->surround_music] { playSurround(id); }}, SURROUND_DELAY);
}

// The old surround is stopped first, as its handle is about to be overwritten. It is forced, so it
// starts even while the loading window is open.
void Audio::playSurround(const std::string& id) {
    stopEffect(_surround);
    _surround = id == NO_SURROUND ? 0 : playEffect(id, true, EffectChannel, SURROUND_PRIORITY);
}

void Audio::stopMusic(bool release) {
    log_info("the music stops");
    _player.music().stop(release);
}

void Audio::pauseMusic() {
    _player.music().setPaused(true);
}

void Audio::resumeMusic() {
    log_debug("the music resumes");
    _player.music().setPaused(false);
}

bool Audio::isMusicPlaying() const {
    return _player.music().isPlaying();
}

void Audio::setFadeEnabled(bool enabled, double seconds) {
    _player.music().setFadeEnabled(enabled, seconds);
}

void Audio::setMusicVolume(double volume) {
    // The unscaled volume is kept: 0.8 at a scale of 0.5 plays at 0.4, but getMusicVolume still
    // returns 0.8.
    _musicVolume = volume;
    log_debug("the music's volume is {}", numberText(volume * _bgScale));
    _player.music().setVolume(volume * _bgScale);
}

double Audio::getMusicVolume() const {
    return _musicVolume.value_or(getRealMusicVolume());
}

double Audio::getRealMusicVolume() const {
    return _player.music().getVolume();
}

void Audio::setBGScale(double factor) {
    _bgScale = factor;
    // Starting from the unscaled volume keeps scales from piling up: after 0.5, a factor of 1
    // brings back the full 0.8.
    setMusicVolume(getMusicVolume());
}
