/*
 * Records voice messages, uploads them and plays received ones, with the game's music and effects
 * paused meanwhile. A recording runs from `startCheckChatVoice` to a release, a cancel or the time
 * limit; its file then comes in through `startUploadChatVoiceFile`, which uses the channel, target
 * and length kept from it. Playback takes the cached file, or a download when that cannot be
 * played, into `doPlayVoice`. A voice ends by its timer in `endVoice` or early in `stopPlaying`,
 * and both clear `_playingPath` before they tell the caller.
 */
#include "core/ChatVoiceUtil.h"

#include <algorithm>

#include "core/Audio.h"
#include "core/Config.h"
#include "core/GameHooks.h"
#include "core/GameMode.h"
#include "core/Host.h"
#include "core/base/EventBus.h"
#include "core/managers/TimerManager.h"
#include "core/sdk/PlatformSession.h"
#include "core/sdk/Sdk.h"
#include "core/utils/Lang.h"
#include "core/utils/WebUtil.h"
#include "params/voice.h"
#include "platform/base/Clock.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/engine/audio/SoundFile.h"
#include "platform/net/Http.h"
#include "texts/common.h"

namespace {

constexpr int GUILD_CHAT_CHANNEL = 2;
constexpr std::size_t MAX_VOICE_ID_LENGTH = 100;

/// Other players choose these ids, and they become paths and addresses.
bool isPlainVoiceId(const std::string& id) {
    // Neither "." nor "/" is in the set, so an id such as "../a" cannot lead out of the voice
    // folder.
    constexpr char ALLOWED[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-";
    return !id.empty() && id.size() <= MAX_VOICE_ID_LENGTH && id.find_first_not_of(ALLOWED) == id.npos;
}

std::string voiceFileName(const std::string& voiceId) {
    return voiceId + "." + ChatVoiceUtil::ChatVoiceFileFormat;
}

std::int64_t wholeDeviceSeconds() {
    return floorToInt<std::int64_t>(game().clock().unixSeconds());
}

}  // namespace

void ChatVoiceUtil::initVoiceFileDic() {
    if (!Sdk::get().isWin32) removePath(SdkDefine::ChatVoicePath());
    createFolders(SdkDefine::ChatVoicePath());
    _voiceTotalTime = 0;
}

std::optional<std::string> ChatVoiceUtil::getChatVoiceFileUrl(const std::string& voiceId) {
    if (!isPlainVoiceId(voiceId)) return std::nullopt;
    return SdkDefine::ChatVoicePath() + "/" + voiceFileName(voiceId);
}

void ChatVoiceUtil::setVoiceVolume(VolumeType type) {
    Audio& audio = game().audio();
    // Recording and playing both pause, and only `EffectChannel`, the default. The way back asks
    // the player's settings, so what was switched off there stays paused.
    if (type != VolumeType::Original) {
        audio.pauseAllEffects();
        audio.pauseMusic();
        return;
    }
    if (game().hooks().isAudioOn()) audio.resumeAllEffects();
    if (game().hooks().isMusicOn()) audio.resumeMusic();
}

bool ChatVoiceUtil::startCheckChatVoice(int channel, std::string targetId) {
    _voiceChatChannel = channel;
    _voiceChatTargetId = std::move(targetId);
    const bool isTooLow =
        game().hooks().getPlatformPlayer().level < ConfigManager::getSystemParam(param::VoiceChatLevel);
    if (isTooLow && channel != GUILD_CHAT_CHANNEL) {
        game().hooks().showMsgOnNode(lang(text::LevelTooLowToChat));
        return false;
    }
    // This must come before the pause: stopping a voice ends with `Original`, which would resume
    // the music under the recording.
    stopCurPlayingVoice();
    setVoiceVolume(VolumeType::Recording);
    _startClickTime = wholeDeviceSeconds();
    Sdk::get().XunFei.startSpeechRecognizer();
    setRecordTipUI(RECORDUI_START);

    const auto onLimit = [this] {
        game().hooks().showMsgOnNode("录音最长15秒");
        stopChatVoice();
    };
    // A limit left from an earlier press would cut this recording short.
    _recordLimit.dropCallbacks();
    game().timerManager().delayToTime({_recordLimit, onLimit}, MAX_RECORD_TIME);
    return true;
}

void ChatVoiceUtil::setRecordTipUI(RecordTip state) {
    // Once the hint is closed, as by the time limit, a finger dragged off the button must not open
    // it again.
    if (state == RECORDUI_CANCEL && _tip == RECORDUI_END) return;
    _tip = state;
    game().hooks().showRecordTip(state != RECORDUI_END, state == RECORDUI_CANCEL);
}

void ChatVoiceUtil::checkSendMsg() {
    getIsOut() ? cancelSendMsg() : sendMsg();
}

bool ChatVoiceUtil::stopChatVoice() {
    if (!_startClickTime) return false;
    const auto length = static_cast<double>(wholeDeviceSeconds() - *_startClickTime);
    // Both times are floored, so the length is a whole number: from 10.0 to 11.9 it is 1 and
    // refused, and 2 is the least that passes.
    if (length < MIN_RECORD_TIME) {
        game().hooks().showMsgOnNode("语音录制失败，时间太短");
        cancelChatVoice();
        return false;
    }
    setVoiceVolume(VolumeType::Original);
    _recordLimit.dropCallbacks();
    // Kept for the upload, so it is set before the recogniser is told to stop. A late timer that
    // gives 16 is still sent as 15.
    _voiceTotalTime = std::min(toInt(length), MAX_RECORD_TIME);
    Sdk::get().XunFei.stopSpeechRecognizer();
    setRecordTipUI(RECORDUI_END);
    return true;
}

void ChatVoiceUtil::cancelChatVoice() {
    setVoiceVolume(VolumeType::Original);
    _recordLimit.dropCallbacks();
    Sdk::get().XunFei.cancelSpeechRecognizer();
    setRecordTipUI(RECORDUI_END);
}

void ChatVoiceUtil::startUploadChatVoiceFile(const std::string& file, const std::string& text,
                                             const std::string& voiceId) {
    // The target is fixed now: a recording begun during the upload must not redirect this one.
    const VoiceMessage message{_voiceChatChannel, text, _voiceTotalTime, voiceId, _voiceChatTargetId};
    const auto onUploaded = [message](bool success) {
        if (!success) return game().hooks().showMsgOnNode("语音上传失败，请检查网络");
        game().hooks().sendChatVoiceMsg(message);
    };
    // A bad id takes the same way as a failed upload: the player is told, and no message is sent.
    if (!isPlainVoiceId(voiceId)) return onUploaded(false);
    WebUtil::get().uploadVoice(file, {this, onUploaded}, voiceFileName(voiceId));
}

void ChatVoiceUtil::playChatVoice(const std::string& voiceId, double seconds, Callback<> onDone) {
    const auto file = getChatVoiceFileUrl(voiceId);
    if (file && engine::SoundFile::readOnDisk(*file)) return doPlayVoice(*file, seconds, onDone, voiceId);
    // What the cache holds under that name and cannot be played (cut short, damaged on the disk) is fetched again.
    if (file) removePath(*file);

    // A failure also calls `onDone`, so that a caller playing several voices in turn is not left
    // waiting.
    const auto onAnswer = [this, file, seconds, onDone, voiceId](const ZV::HttpResponse& response) {
        if (response.ok()) return doPlayVoice(*file, seconds, onDone, voiceId);
        game().hooks().showMsgOnNode("语音下载失败，请检查网络");
        setVoiceVolume(VolumeType::Original);
        onDone();
    };
    // `file` is empty here, so the default response must not count as ok: the success branch
    // dereferences it.
    if (!file) return onAnswer({});
    // The game goes quiet from the start of the download; `onAnswer` undoes this if it fails.
    setVoiceVolume(VolumeType::Playing);
    const std::string url = game().config().ChatVoiceServer + "/" + Url::urlEncode(voiceFileName(voiceId));
    game().host().http.send({.url = url, .saveTo = *file}, {this, onAnswer});
}

void ChatVoiceUtil::doPlayVoice(const std::string& file, double seconds, const Callback<>& onDone,
                                const std::string& voiceId) {
    // Compared before `stopPlaying`, which clears the path. A second request for the playing voice
    // then works as a stop: the first caller's callback runs inside `stopPlaying`, the second's
    // right after.
    const bool isSameVoice = _playingPath == file;
    stopPlaying();
    if (isSameVoice) {
        setVoiceVolume(VolumeType::Original);
        return onDone();
    }

    setVoiceVolume(VolumeType::Playing);
    game().audio().setEffectsVolume(1);
    _playingId = game().audio().playChatEffect(file);
    _playingPath = file;
    _prePlayOverCallback = onDone;
    _playEnd.dropCallbacks();
    // The end comes from the given `seconds`, not from the audio player, so a wrong length cuts
    // the voice's turn short or stretches it.
    game().timerManager().delayToTime({_playEnd, [this, onDone] { endVoice(onDone); }}, seconds);

    // The id "0" is neither stored nor announced as a start; listeners get an end with the id
    // stored before it.
    if (voiceId == "0") return fireGlobalEvent(Event::CHAT_VOICE_START_AUTO_END{_playingVoiceId});
    _playingVoiceId = voiceId;
    fireGlobalEvent(Event::CHAT_VOICE_START_AUTO_PLAY{voiceId});
}

void ChatVoiceUtil::stopCurPlayingVoice() {
    // With nothing playing the volume is left alone, or this would resume what something else has
    // paused.
    if (_playingPath.empty()) return;
    stopPlaying();
    setVoiceVolume(VolumeType::Original);
}

void ChatVoiceUtil::stopPlaying() {
    // The end of a voice may start another, as the next of a queue does: that one stops as well.
    while (!_playingPath.empty()) {
        game().audio().stopEffect(_playingId);
        _playEnd.dropCallbacks();
        _playingId = 0;
        _playingPath.clear();
        // The state is cleared and the id copied before the callback runs, since that may start a
        // new voice and overwrite them. The nested `doPlayVoice` then finds nothing to stop, and
        // this loop ends the new voice on its next round.
        const std::string stopped = _playingVoiceId;
        _prePlayOverCallback.take()();
        fireGlobalEvent(Event::CHAT_VOICE_START_AUTO_END{stopped});
    }
}

void ChatVoiceUtil::endVoice(const Callback<>& onDone) {
    setVoiceVolume(VolumeType::Original);
    _playingId = 0;
    _playingPath.clear();
    // Emptied so that a later stop cannot call `onDone` a second time. The callback runs last,
    // when a voice it starts meets a clean state.
    _prePlayOverCallback = {};
    fireGlobalEvent(Event::CHAT_VOICE_START_AUTO_END{_playingVoiceId});
    onDone();
}
