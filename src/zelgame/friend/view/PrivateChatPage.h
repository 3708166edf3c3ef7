// The right side of the friends page while it shows a partner: the conversation replayed into a message list, new
// lines as they come, and the input with text, emotes, the player's position and voice, with its send countdown.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/Timer.h"
#include "layout/FriendContent.h"
#include "zelgame/common/ButtonCooldown.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/sociality/view/MessageRows.h"

class BaseView;
class SpeakGesture;

class PrivateChatPage : public Owner {
public:
    /// A replayed line comes in a step this long.
    static constexpr double REPLAY_INTERVAL = 0.03;

    PrivateChatPage(BaseView& view, const layout::FriendContent& ui, std::function<void(const std::string&)> onHead);
    ~PrivateChatPage();

    void setPartner(std::optional<ChatPartner> partner) { _partner = std::move(partner); }
    const std::optional<ChatPartner>& getPartner() const { return _partner; }

    /// Replays the partner's conversation, a line a step, from the first line whose rows the list keeps.
    void refreahPrivateChatListStep();
    void addOneContentMsg(const ChatVo& message);
    void inputFace(const std::string& code);
    /// At the page's activation: a countdown of a send that is not long past goes on.
    void resumeSendCountdown();
    void stop();
    void clearInput();

private:
    void addOnePrivateChatItem(const ChatVo& message);
    /// The lines before those whose rows the list keeps are only counted: a long conversation takes no longer to
    /// replay than the rows it leaves.
    void skipLinesTheListDrops();
    void replayStep();
    /// Unread lines met in the replay.
    void countUnread(int lines);
    void onSendClicked();
    bool sendMsg(const std::string& text);
    void changeInputModel(bool voice);
    void onFaceClicked();
    /// Stands the emotes over the conversation, their foot on the input row: the window stays whole on the screen.
    void showFaceView();
    void onDeleteNowChat();
    void onVoicePlayHandler(Ptr<zel::Widget> bar, const ChatVo& message);

    BaseView& _view;
    const layout::FriendContent& _ui;
    MessageRows _rows;
    ButtonCooldown _sendCooldown;
    std::unique_ptr<SpeakGesture> _speak;
    std::optional<ChatPartner> _partner;
    std::deque<ChatVo> _replay;
    TimerId timerId = 0;
    int unReadNumber = 0;
    bool _isAudioModel = false;
};
