// Voice lines that play by themselves, one after another, unless the player has paused it by playing one by hand.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/base/Owner.h"
#include "zelgame/sociality/model/vo/ChatVo.h"

class VoiceAutoPlay : public Owner {
public:
    /// Queued when its channel plays voices by itself, it is another player's, and play is not paused.
    void tryAddAutoPlayVoice(const ChatVo& message);
    void tryAutoPlayOneVoice();
    void clearAutoPlayVoice(ChannelType channel);
    /// Empties the queue.
    void pauseAllAutoPlay();
    void resumeAllAutoPlay() { _isPaused = false; }
    /// A voice the player chose: what plays stops first, and nothing plays by itself until the chosen one ends.
    void playByHand(const std::string& voiceId, int seconds, std::function<void()> onEnd);

    bool isAutoPlayingVoice() const { return _isPlaying; }
    bool isAutoPlayPause() const { return _isPaused; }
    std::size_t getQueueSize() const { return _queue.size(); }

    void reset();

private:
    static bool playsByItself(ChannelType channel);
    void onVoiceEnd();

    std::deque<ChatVo> _queue;
    bool _isPlaying = false;
    bool _isPaused = false;
};
