#include "zelgame/sociality/model/VoiceAutoPlay.h"

#include <memory>

#include "core/ChatVoiceUtil.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"

namespace {

/// A voice that plays by itself is given this much more than its length.
constexpr double AUTO_PLAY_MARGIN = 0.5;

}  // namespace

bool VoiceAutoPlay::playsByItself(ChannelType channel) {
    return SettingController::getModel().isChannelSoundAutoPlay(channel).value_or(false);
}

void VoiceAutoPlay::tryAddAutoPlayVoice(const ChatVo& message) {
    if (!message.isVoice() || message.isSelfSend() || _isPaused || !playsByItself(message.channel)) return;
    _queue.push_back(message);
    tryAutoPlayOneVoice();
}

void VoiceAutoPlay::tryAutoPlayOneVoice() {
    while (!_isPlaying && !_isPaused) {
        if (_queue.empty()) return;
        const ChatVo next = std::move(_queue.front());
        _queue.pop_front();
        if (!playsByItself(next.channel)) {
            clearAutoPlayVoice(next.channel);
            continue;
        }
        _isPlaying = true;
        ChatVoiceUtil::get().playChatVoice(next.voiceId, next.voiceTime + AUTO_PLAY_MARGIN,
                                           {this, &VoiceAutoPlay::onVoiceEnd});
    }
}

void VoiceAutoPlay::onVoiceEnd() {
    _isPlaying = false;
    if (_isPaused) {
        _isPaused = false;
        return;
    }
    tryAutoPlayOneVoice();
}

void VoiceAutoPlay::clearAutoPlayVoice(ChannelType channel) {
    std::erase_if(_queue, [channel](const ChatVo& queued) { return queued.channel == channel; });
}

void VoiceAutoPlay::pauseAllAutoPlay() {
    _queue.clear();
    _isPaused = true;
}

void VoiceAutoPlay::playByHand(const std::string& voiceId, int seconds, std::function<void()> onEnd) {
    // The earlier voice stops inside the call and runs its own end with nothing queued; the pause comes after it,
    // unless the chosen voice was the one playing, which the call only stops.
    _queue.clear();
    auto hasEnded = std::make_shared<bool>(false);
    ChatVoiceUtil::get().playChatVoice(voiceId, seconds, {this, [this, hasEnded, onEnd = std::move(onEnd)] {
                                                              *hasEnded = true;
                                                              resumeAllAutoPlay();
                                                              if (onEnd) onEnd();
                                                          }});
    if (!*hasEnded) _isPaused = true;
}

void VoiceAutoPlay::reset() {
    _queue.clear();
    _isPlaying = false;
    _isPaused = false;
}
