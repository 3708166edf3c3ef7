/*
 * Runs the conversation with the chosen partner: it lists the messages, sends text, position and
 * emotes, and plays voice. Opening a chat copies the stored messages into a queue, marks them read
 * and lets a timer add one row at each tick; live messages go straight to the list through the
 * same row function. Showing and sending messages both need a partner and do nothing without one.
 * The time of the last message sent is kept in the friend model, so the send cooldown can be
 * resumed when the page is shown again.
 */
#include "zelgame/friend/view/PrivateChatPage.h"

#include <algorithm>
#include <vector>

#include "core/ChatVoiceUtil.h"
#include "core/GameMode.h"
#include "core/mvc/BaseView.h"
#include "core/utils/Lang.h"
#include "core/utils/Utility.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/rich/Markup.h"
#include "platform/ui/scroll/ListView.h"
#include "texts/common.h"
#include "texts/friend.h"
#include "zelgame/common/SpeakGesture.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/view/FriendChatLookView.h"
#include "zelgame/global/GameData.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/sociality/view/SocialityLookView.h"
#include "zelgame/tip/TipController.h"

namespace {

constexpr int INPUT_LIMIT = 40;
/// What the private page adds to a voice bubble; the chat window's sums differ.
constexpr BubbleSizes PRIVATE_BUBBLES{.voiceShownWidth = 30,
                                      .voiceShownOtherWidth = 20,
                                      .voiceShownOwnWidth = 0,
                                      .voiceShownOtherHeight = 30,
                                      .voiceHiddenOtherWidth = 20,
                                      .timeRowPadding = 20,
                                      .isVoiceDotUnread = true};

FriendModel& partnerBook() {
    return FriendController::getModel();
}

}  // namespace

PrivateChatPage::PrivateChatPage(BaseView& view, const layout::FriendContent& ui,
                                 std::function<void(const std::string&)> onHead)
    : _view(view),
      _ui(ui),
      _rows(ui.chatTemplate, PRIVATE_BUBBLES,
            {.onHead =
                 [this, onHead = std::move(onHead)](const ChatVo&) {
                     // The head of either side names the partner, whose menu it opens.
                     if (_partner && onHead) onHead(_partner->friendId);
                 },
             .onVoice = [this](Ptr<zel::Widget> bar, const ChatVo& message) { onVoicePlayHandler(bar, message); }}),
      _sendCooldown(view, ui.right.state2.send, ui.right.state2.send.sendDetail, lang(text::WordSend),
                    ButtonCooldown::EndAt::TickAfterZero) {
    const auto& chat = _ui.right.state2;
    chat.send->subscribeEvent(zel::Clicked, {this, [this] { onSendClicked(); }});
    chat.btnDelete->subscribeEvent(zel::Clicked, {this, [this] { onDeleteNowChat(); }});
    chat.messagetips->subscribeEvent(zel::Clicked, {this, [this] {
                                                        _ui.right.state2.lvPrivateChat->jumpToTop();
                                                        _ui.right.state2.messagetips->setVisible(false);
                                                    }});
    for (const auto& [face, change, pos] :
         {std::tuple{chat.inputBox.face, chat.inputBox.changeInput, chat.inputBox.pos},
          std::tuple{chat.inputBox.languagebox.face, chat.inputBox.languagebox.changeInput,
                     chat.inputBox.languagebox.pos}}) {
        face->subscribeEvent(zel::Clicked, {this, [this] { onFaceClicked(); }});
        change->subscribeEvent(zel::Clicked, {this, [this] { changeInputModel(!_isAudioModel); }});
        pos->subscribeEvent(zel::Clicked, {this, [this] { sendMsg(SocialityController::get().getRolePosSendStr()); }});
    }
    chat.inputBox.languagebox.inputText->subscribeEvent(
        zel::TextChanged, {this, [this] {
                               const auto& input = _ui.right.state2.inputBox.languagebox.inputText;
                               // Typing past the limit is cut off at once; inputFace instead
                               // refuses a code that does not fit.
                               if (utility::GetStringWordNum(input->getText()).characters > INPUT_LIMIT)
                                   input->setText(utility::GetMaxLenString(input->getText(), INPUT_LIMIT));
                           }});
    // Without a partner a press starts no voice check, as there is nobody to address the recording
    // to.
    _speak = std::make_unique<SpeakGesture>(chat.inputBox.Press, [this] {
        return _partner &&
               ChatVoiceUtil::get().startCheckChatVoice(static_cast<int>(ChannelType::PRIVATE), _partner->friendId);
    });
}

PrivateChatPage::~PrivateChatPage() = default;

// Starts the conversation over: rows and queue are emptied, the partner's messages are queued, and
// a replay still running is stopped before the new timer is set. With no messages no timer starts.
void PrivateChatPage::refreahPrivateChatListStep() {
    if (!_partner) return;
    _rows.forget(_ui.right.state2.lvPrivateChat);
    _replay.clear();
    for (const auto& record : SocialityController::getModel().getPrivateChatList()) {
        if (record->othersId != _partner->friendId) continue;
        record->hasNoRead = false;
        for (ChatVo& message : record->messages) {
            // The copy is taken before the flag is cleared, so the queued message still tells that
            // it was unread while the stored one counts as read.
            _replay.push_back(message);
            message.hasNoRead = false;
        }
    }
    unReadNumber = 0;
    // exchange leaves 0 in timerId, so the old id cannot be killed a second time.
    game().timer().killTimer(std::exchange(timerId, 0));
    const auto& chats = SocialityController::getModel().getPrivateChatList();
    if (std::ranges::none_of(chats, [](const auto& record) { return record->hasNoRead; }))
        partnerBook().setHasNewPrivatChat(false);
    // The time restarts at 0 before skipLinesTheListDrops works from it, so the first line is not
    // measured against the chat shown before.
    partnerBook().lastChatTime = 0;
    _ui.right.state2.messagetips->setVisible(false);
    skipLinesTheListDrops();
    if (!_replay.empty()) timerId = game().timer().setTimer(REPLAY_INTERVAL, {this, [this] { replayStep(); }});
}

void PrivateChatPage::skipLinesTheListDrops() {
    std::vector<std::int64_t> times;
    for (const ChatVo& line : _replay) times.push_back(line.receiveTime);
    const auto kept = MessageRows::keptLinesOf(times, partnerBook().lastChatTime);
    const auto skipped = _replay.begin() + static_cast<std::ptrdiff_t>(kept.first);
    const auto unread = std::count_if(_replay.begin(), skipped, [](const ChatVo& line) { return line.hasNoRead; });
    _replay.erase(_replay.begin(), skipped);
    partnerBook().lastChatTime = kept.lastTime;
    if (unread > 0) countUnread(static_cast<int>(unread));
}

void PrivateChatPage::replayStep() {
    // The timer ends one tick after the last row, when it finds the queue empty.
    if (_replay.empty()) {
        game().timer().killTimer(std::exchange(timerId, 0));
        return;
    }
    const ChatVo next = std::move(_replay.front());
    _replay.pop_front();
    // The conversation was marked read as the replay began; the row still shows that its voice was not yet heard.
    if (next.hasNoRead) countUnread(1);
    addOnePrivateChatItem(next);
}

// The running total is written each time, but the tip appears only from MAX_UNREAD_NUM lines on.
void PrivateChatPage::countUnread(int lines) {
    unReadNumber += lines;
    const auto& tips = _ui.right.state2.messagetips;
    tips->setText(lang(text::UnreadLines, unReadNumber));
    tips->setVisible(unReadNumber >= FriendDefine::MAX_UNREAD_NUM);
}

// Takes only messages of this conversation: the player's own to the partner, or those the partner
// sent. Messages of other chats arrive here too and are dropped.
void PrivateChatPage::addOneContentMsg(const ChatVo& message) {
    if (!_partner) return;
    const bool isOwnToPartner = message.isSelfSend() && message.receiveId == _partner->friendId;
    if (!isOwnToPartner && message.senderId != _partner->friendId) return;
    addOnePrivateChatItem(message);
    _ui.right.state2.messagetips->setVisible(false);
}

void PrivateChatPage::addOnePrivateChatItem(const ChatVo& message) {
    const auto& list = _ui.right.state2.lvPrivateChat;
    _rows.addTimeRowIfDue(list, message.receiveTime, partnerBook().lastChatTime);
    _rows.addMessageRow(list, message, message.isSelfSend() ? RowKind::Own : RowKind::Other);
}

void PrivateChatPage::onSendClicked() {
    const auto& input = _ui.right.state2.inputBox.languagebox.inputText;
    if (input->getText().empty()) return TipController::get().showMsgOnNode(lang(text::MessageIsEmpty));
    // The input is emptied only if the message went out, so a refused text can be sent again.
    if (sendMsg(input->getText())) input->setText("");
}

bool PrivateChatPage::sendMsg(const std::string& text) {
    if (!_partner) return false;
    if (SocialityController::get().doSendMsg(ChannelType::PRIVATE, 0, text, 0, {}, _partner->friendId) != true)
        return false;
    // Only an accepted message starts the cooldown, which is counted in server time from here.
    partnerBook().friendSendTime = GameData::get().getServerTime();
    _sendCooldown.start(partnerBook().friendSendTime + FriendDefine::FIND_FRIEND_CD);
    return true;
}

// Goes on from the stored send time. With a cooldown of 10, a message sent at 100 and the page
// shown again at 104, it runs to 110; from 110 on nothing is started, nor if the stored time is 0.
void PrivateChatPage::resumeSendCountdown() {
    const std::int64_t sent = partnerBook().friendSendTime;
    const std::int64_t passed = GameData::get().getServerTime() - sent;
    if (sent > 0 && passed < FriendDefine::FIND_FRIEND_CD) _sendCooldown.start(sent + FriendDefine::FIND_FRIEND_CD);
}

void PrivateChatPage::stop() {
    _sendCooldown.stop();
    game().timer().killTimer(std::exchange(timerId, 0));
    _replay.clear();
    game().ui().close<FriendChatLookView>();
}

void PrivateChatPage::clearInput() {
    _ui.right.state2.inputBox.languagebox.inputText->setText("");
}

void PrivateChatPage::changeInputModel(bool voice) {
    _isAudioModel = voice;
    _ui.right.state2.inputBox->setState(voice ? 0 : 1);
}

void PrivateChatPage::onFaceClicked() {
    // Emotes are put into the text input, so voice mode is left first.
    changeInputModel(false);
    if (game().ui().isOpened<SocialityLookView>()) return;
    game().ui().open<FriendChatLookView>()->setChannel(ChannelType::PRIVATE);
    showFaceView();
}

// Places the panel at the middle of the chat side and half its own height past the input box. With
// a side at x 400 and 600 wide, an input at y 500 and 60 high, and a panel 200 high, that is 700
// and 660.
void PrivateChatPage::showFaceView() {
    const auto panel = game().ui().findView<FriendChatLookView>();
    if (!panel) return;
    const engine::Rect side = _ui.right.state2->getDerivedRect();
    const engine::Rect input = _ui.right.state2.inputBox->getDerivedRect();
    const auto bg = panel->getBg();
    bg->setDerivedPosition({side.x + side.width / 2, input.y + input.height + bg->getSize().height / 2});
}

void PrivateChatPage::inputFace(const std::string& code) {
    const auto& input = _ui.right.state2.inputBox.languagebox.inputText;
    const std::string text = input->getText() + code;
    // An emote code is added whole or not at all, never cut to the limit.
    if (utility::GetStringWordNum(text).characters <= INPUT_LIMIT) input->setText(text);
}

void PrivateChatPage::onDeleteNowChat() {
    if (!_partner) return;
    if (_ui.right.state2.lvPrivateChat->getItemCount() == 0)
        return TipController::get().showMsgOnNode(lang(text::NoChatToDelete));
    TipController::get().showConfirm("", lang(text::DeleteChatWith, zel::escapeMarkup(_partner->friendName)),
                                     {this, [this] {
                                          _rows.forget(_ui.right.state2.lvPrivateChat);
                                          // The chat may have been closed while the question was
                                          // open, so the partner is checked again.
                                          if (_partner)
                                              SocialityController::get().deleltOnePlayerChatInfo(_partner->friendId);
                                      }});
}

void PrivateChatPage::onVoicePlayHandler(Ptr<zel::Widget> bar, const ChatVo& message) {
    _rows.showPlayVoice(bar);
    // The bar is held weakly, as its row may be gone before the playback ends.
    ChatVoiceUtil::get().playChatVoice(message.voiceId, message.voiceTime,
                                       {this, [this, weak = Weak<zel::Widget>(bar)] {
                                            if (const Ptr<zel::Widget> shown = weak) _rows.showStopVoice(shown);
                                        }});
}
