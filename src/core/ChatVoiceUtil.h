// Voice messages: recording while the speak button is held, the upload, and playing them back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/PerRun.h"
#include "platform/base/Callback.h"

/// A recording that has been uploaded and is to be sent as a chat message.
struct VoiceMessage {
    /// A client channel.
    int channel = 0;
    /// What the recogniser understood.
    std::string text;
    int seconds = 0;
    std::string voiceId;
    /// The partner of a private chat.
    std::string targetId;

    bool operator==(const VoiceMessage&) const = default;
};

namespace Event {

struct CHAT_VOICE_START_AUTO_PLAY {
    std::string voiceId;
};

struct CHAT_VOICE_START_AUTO_END {
    std::string voiceId;
};

}  // namespace Event

class ChatVoiceUtil : public PerRun<ChatVoiceUtil>, public Owner {
public:
    /// The hint window: recording, releasing now cancels, closed.
    enum RecordTip { RECORDUI_START = 1, RECORDUI_CANCEL, RECORDUI_END };

    static constexpr char ChatVoiceFileFormat[] = "ogg";
    static constexpr int MAX_RECORD_TIME = 15;
    static constexpr double MIN_RECORD_TIME = 1.2;

    /// Makes the voice folder; on a phone it is emptied too.
    void initVoiceFileDic();
    /// Nothing for an id that is not a plain name.
    static std::optional<std::string> getChatVoiceFileUrl(const std::string& voiceId);

    /// The speak button was pressed; false when the player may not record. The default is the world channel.
    bool startCheckChatVoice(int channel = 1, std::string targetId = {});
    void setRecordTipUI(RecordTip state);
    bool getIsOut() const { return _tip == RECORDUI_CANCEL; }
    /// The speak button was released.
    void checkSendMsg();
    void sendMsg() { stopChatVoice(); }
    void cancelSendMsg() { cancelChatVoice(); }
    /// The recogniser hands over a finished recording.
    void startUploadChatVoiceFile(const std::string& file, const std::string& text, const std::string& voiceId);

    /// Downloads the voice when it is not on the device. Asking for the playing one stops it.
    void playChatVoice(const std::string& voiceId, double seconds, Callback<> onDone = {});
    void stopCurPlayingVoice();

private:
    enum class VolumeType { Recording = 1, Playing, Original };

    static void setVoiceVolume(VolumeType type);

    bool stopChatVoice();
    void cancelChatVoice();

    void doPlayVoice(const std::string& file, double seconds, const Callback<>& onDone, const std::string& voiceId);
    /// What plays stops, and its end is told.
    void stopPlaying();
    void endVoice(const Callback<>& onDone);

    int _voiceChatChannel = 1;
    std::string _voiceChatTargetId;
    RecordTip _tip = RECORDUI_END;
    std::optional<std::int64_t> _startClickTime;
    int _voiceTotalTime = 0;
    Owner _recordLimit;

    int _playingId = 0;
    /// Empty while no voice plays.
    std::string _playingPath;
    std::string _playingVoiceId;
    Callback<> _prePlayOverCallback;
    Owner _playEnd;
};
