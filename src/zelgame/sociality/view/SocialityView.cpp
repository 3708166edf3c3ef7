/*
 * Runs the chat window: six channel tabs, each with its own list, share one input bar and one body
 * that slides in from the left. Choosing a tab leads to selecetChannel(), which hides what belongs
 * to single channels, shows what fits the new one and queues its unread lines. A timer then draws
 * them through replayStep(), which shares the drawing code with newly received messages. _channel
 * is the channel shown, and checkChannelIsOpen() decides from it whether the input appears. The
 * body's moves start from the place and height stored by onCreate(), which therefore has to run
 * before active().
 */
#include "zelgame/sociality/view/SocialityView.h"

#include <algorithm>

#include "core/ChatVoiceUtil.h"
#include "core/managers/SystemParam.h"
#include "core/utils/Lang.h"
#include "core/utils/Utility.h"
#include "params/voice.h"
#include "platform/engine/action/Action.h"
#include "platform/ui/scroll/ListView.h"
#include "texts/common.h"
#include "texts/sociality.h"
#include "zelgame/common/SpeakGesture.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/friend/model/FriendModel.h"
#include "zelgame/friend/model/constData/FriendDefine.h"
#include "zelgame/funcOpen/FuncOpenController.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/GuildEvents.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/hud/HudController.h"
#include "zelgame/scene/model/SceneModelEvents.h"
#include "zelgame/scene/utils/MapTypeUtil.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/SettingEvents.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/sociality/SocialityController.h"
#include "zelgame/sociality/SocialityEvents.h"
#include "zelgame/sociality/model/SocialityModel.h"
#include "zelgame/sociality/view/SocialityLookView.h"
#include "zelgame/team/TeamController.h"
#include "zelgame/team/TeamEvents.h"

namespace {

constexpr double SLIDE_SECONDS = 0.2;
constexpr double RAISE_SECONDS = 0.1;
// Each tick draws one queued line, so a long backlog is spread over many ticks instead of being
// built in one go.
constexpr double REPLAY_INTERVAL = 0.01;

// Ties a channel to its auto-play option. The getter and setter are member pointers, so one piece
// of code can read and write the option of whichever channel is shown.
struct ChannelSwitch {
    ChannelType channel;
    int caption;
    bool (ChatOptions::*get)() const;
    void (ChatOptions::*set)(bool);
};

constexpr ChannelSwitch SWITCHES[] = {
    {ChannelType::WORLD, text::AutoPlayWorld, &ChatOptions::getWorldAutoPlay, &ChatOptions::setWorldAutoPlay},
    {ChannelType::GUILD, text::AutoPlayGuild, &ChatOptions::getGuildAutoPlay, &ChatOptions::setGuildAutoPlay},
    {ChannelType::SCENE, text::AutoPlayScene, &ChatOptions::getSceneAutoPlay, &ChatOptions::setSceneAutoPlay},
    {ChannelType::RANKS, text::AutoPlayTeam, &ChatOptions::getRanksAutoPlay, &ChatOptions::setRanksAutoPlay}};

// Null for SYSTEM and All, which have no auto-play option; callers hide the switch or do nothing
// then.
const ChannelSwitch* switchOf(ChannelType channel) {
    for (const auto& row : SWITCHES) {
        if (row.channel == channel) return &row;
    }
    return nullptr;
}

SocialityModel& store() {
    return SocialityController::getModel();
}

int chatLevel() {
    return ConfigManager::getSystemParam(param::VoiceChatLevel);
}

/// The order of the voice-marked lists.
constexpr ChannelType VOICE_LISTS[] = {ChannelType::WORLD, ChannelType::GUILD, ChannelType::SCENE, ChannelType::RANKS};

}  // namespace

SocialityView::SocialityView(const ViewContext& context)
    : View(context),
      _rows(_ui.chatTemplate, {},
            {.onHead = [this](const ChatVo& record) { onHeadClick(record); },
             .onVoice = [this](Ptr<zel::Widget> bar, const ChatVo& record) { onVoicePlayHandler(bar, record); }}) {}

SocialityView::~SocialityView() = default;

void SocialityView::onCreate() {
    const auto& lists = _ui.body.lists;
    for (const auto& list : {lists.world, lists.guild, lists.scene, lists.rank, lists.system, lists.all})
        list->setVisible(false);
    lists.guildPromt->setText(lang(text::GuildNotOpenYet));
    lists.levelHint.chatPromt->setText(lang(text::LevelToChat, chatLevel()));
    lists.joinguild.lblNoGuildHint->setText(lang(text::NoGuildToChatIn));
    lists.joinguild.btnJoinGuild.lblTitle->setText(lang(text::JoinAGuild));
    // Taken before any slide or raise has touched the body, as all later moves are worked out from
    // these two values.
    _restPosition = _ui.body->getPosition();
    _restHeight = _ui.body->getSize().height;
}

void SocialityView::bindAllEvents() {
    int channel = 0;
    for (const auto& tab : tabs()) {
        // The tabs are numbered from 1 in their order on screen, and the handler casts that number
        // to ChannelType, so the order of the tabs must match the enum.
        bindEvent(tab, zel::SelectedChanged, [this, number = ++channel] { onChannelTypeSelected(number); });
    }
    bindEvent(_ui.body.btnShrink, &SocialityView::onShrinkClicked);
    bindEvent(_ui.body.btnSetting, [] { SettingController::get().openChatSetting(); });
    bindEvent(_ui.body.wordInput.btnSend, &SocialityView::sendText);
    for (const auto& [face, change, pos] :
         {std::tuple{_ui.body.wordInput.face, _ui.body.wordInput.inputChange, _ui.body.wordInput.pos},
          std::tuple{_ui.body.voiceInput.face, _ui.body.voiceInput.inputChange, _ui.body.voiceInput.pos}}) {
        bindEvent(face, [this] {
            changeInputModel(false);
            IsShowFaceView ? hideFaceView() : showFaceView();
        });
        bindEvent(change, [this] { changeInputModel(!_isAudioModel); });
        bindEvent(pos, &SocialityView::sendPosition);
    }
    bindEvent(_ui.body.wordInput.inputTxt, zel::TextChanged, &SocialityView::onEditTextChange);
    bindEvent(_ui.body.voicesetting.panel, &SocialityView::autoPlayVoice);
    bindEvent(_ui.body.lists.joinguild.btnJoinGuild, [] { GuildController::get().openEnter(); });
    bindEvent(_ui.body.lists.jointeam.btnJointeam, [] {
        if (FuncOpenController::get().isFuncOpen(FuncId::Team, true)) TeamController::get().openTeamHallUI();
    });
    const auto& lists = _ui.body.lists;
    for (const auto& list : {lists.world, lists.guild, lists.scene, lists.rank, lists.system})
        bindEvent(list, zel::Clicked, &SocialityView::hideFaceView);
    _speak = std::make_unique<SpeakGesture>(_ui.body.voiceInput.Press, [this] {
        // The channel is read when the gesture calls back, so the tab shown at that moment counts,
        // not the one shown at binding.
        return ChatVoiceUtil::get().startCheckChatVoice(static_cast<int>(_channel));
    });
}

void SocialityView::addAllGlobalEventHandler() {
    addGlobalEventHandler<Event::NewChannelMessage>(
        [this](const Event::NewChannelMessage& event) { addOneContentMsg(event.data); });
    addGlobalEventHandler<Event::ChattingVoiceSetttingChange>(
        [this](const Event::ChattingVoiceSetttingChange& event) { voiceSettingChange(event.channel, event.value); });
    addGlobalEventHandler<Event::GuildIdChange>(&SocialityView::onGuildInfoChange);
    addGlobalEventHandler<Event::UpdateTeamMember, Event::TeamDismiss>(&SocialityView::onRankInfoChange);
    addGlobalEventHandler<Event::CHAT_VOICE_START_AUTO_PLAY>(
        [this](const Event::CHAT_VOICE_START_AUTO_PLAY& event) { markVoice(event.voiceId, true); });
    addGlobalEventHandler<Event::CHAT_VOICE_START_AUTO_END>(
        [this](const Event::CHAT_VOICE_START_AUTO_END& event) { markVoice(event.voiceId, false); });
    addGlobalEventHandler<Event::MapChange>(
        [this] { onlyShowChannelType(MapTypeUtil::isInPeakCompetitionMultiCombat()); });
}

void SocialityView::active() {
    HudController::get().hideBottomMiddle();
    // These two flags prepare the call of onShrinkClicked() below: IsTakeBack at true makes it
    // slide the body in and then flip the flag, so the next click slides out. IsShowFaceView at
    // false keeps its hideFaceView() from starting a move.
    IsTakeBack = true;
    IsShowFaceView = false;
    // From off the left edge, also after a close that was no slide out.
    _ui.body->stopAllActions();
    _ui.body->setHeight(_restHeight);
    _ui.body->setPosition(_restPosition + engine::Vec2{-_ui.body->getSize().width, 0});
    onShrinkClicked();
    _channel = ChannelType::All;
    const auto mixed = tabs().back();
    if (mixed->isSelected()) {
        onChannelTypeSelected(static_cast<int>(ChannelType::All));
    } else {
        mixed->setSelected(true);
    }
    changeInputModel(false);
    _ui.body.wordInput.inputTxt->setText("");
    textWord.clear();
    _ui.body.lists.joinguild->setVisible(false);
    _ui.body.lists.guildPromt->setVisible(false);
    // Has to follow the choice of the channel, since selecetChannel() hides the dot.
    refreshGuildRedPot();
    // Comes last, because in such a combat it replaces the mixed channel just chosen by the scene
    // channel.
    onlyShowChannelType(MapTypeUtil::isInPeakCompetitionMultiCombat());
}

void SocialityView::deactive() {
    // With 0 as the last time, the next player's line in the guild list is far more than
    // TIME_ROW_GAP later and so opens with a time row.
    store().lastGuildChatTime = 0;
    stopReplay();
    // The emotes belong to the window's input: they do not outlive it.
    IsShowFaceView = false;
    game().ui().close<SocialityLookView>();
    HudController::get().showBottomMiddle();
}

std::array<Ptr<zel::RadioButton>, 6> SocialityView::tabs() const {
    std::array<Ptr<zel::RadioButton>, 6> all;
    std::ranges::transform(_ui.body.left.rb, all.begin(), [](const auto& tab) { return Ptr<zel::RadioButton>(tab); });
    return all;
}

// The offset counts from the resting place, not from where the body is now, so repeated or
// interrupted moves do not add up. Stopping the running actions also drops their pending callback:
// a slide out that is replaced no longer closes the window.
void SocialityView::moveBody(engine::Vec2 offset, double seconds, Callback<> then) {
    using namespace engine::action;
    _ui.body->stopAllActions();
    std::vector<engine::Action> steps{moveTo(seconds, _restPosition + offset)};
    if (then) steps.push_back(call(std::move(then)));
    _ui.body->runAction(sequence(std::move(steps)));
}

// Lifts the body by the given amount and cuts its height by what would pass the top of the screen.
// With a screen 720 high and a body 700 high resting at y 360, its top is at 710. A raise of 250
// overflows by 240, so the height becomes 460 and the centre moves up by 250 - 120 = 130 to 490.
// The top is then at 720, and the foot has gone from 10 to 260. A raise of 0 brings back the
// resting height and place.
void SocialityView::raiseBody(float raise, double seconds) {
    const float screenTop = _ui.body->getParentWidget()->getSize().height;
    const float restTop = _restPosition.y + _restHeight / 2;
    const float overflow = std::max(0.0F, restTop + raise - screenTop);
    _ui.body->setHeight(_restHeight - overflow);
    // The position is the centre's: the foot rises by the whole raise, the top by what the screen leaves it.
    moveBody({0, raise - overflow / 2}, seconds);
}

void SocialityView::onShrinkClicked() {
    // Has to come first: it may start a move of its own, which the slide below replaces. The other
    // way round, it would cancel the slide and the close at its end.
    hideFaceView();
    if (IsTakeBack) {
        moveBody({}, SLIDE_SECONDS);
    } else {
        moveBody({-_ui.body->getSize().width, 0}, SLIDE_SECONDS, {whileOpen(), [this] { close(); }});
    }
    IsTakeBack = !IsTakeBack;
}

void SocialityView::onChannelTypeSelected(int channel) {
    const auto all = tabs();
    for (const auto& tab : all) {
        const layout::Chatting::Body::Left::Rb captions{tab};
        captions.txtSelect->setVisible(tab->isSelected());
        captions.txtNormal->setVisible(!tab->isSelected());
    }
    // The event also comes for a tab that loses its selection. Such a call only redraws the
    // captions; the newly selected tab's own event switches the channel.
    if (!all.at(static_cast<std::size_t>(channel) - 1)->isSelected()) return;
    selecetChannel(static_cast<ChannelType>(channel));
    hideFaceView();
}

void SocialityView::selecetChannel(ChannelType channel) {
    _channel = channel;
    const auto& lists = _ui.body.lists;
    // Everything is hidden before changeInputModel() runs, because its check shows the hints of
    // the new channel again. _channel is set even earlier, since that check reads it.
    for (const auto& widget :
         {Ptr<zel::Widget>(lists.world), Ptr<zel::Widget>(lists.guild), Ptr<zel::Widget>(lists.scene),
          Ptr<zel::Widget>(lists.rank), Ptr<zel::Widget>(lists.system), Ptr<zel::Widget>(lists.all),
          Ptr<zel::Widget>(_ui.body.systemPromt), Ptr<zel::Widget>(lists.guildPromt), Ptr<zel::Widget>(lists.levelHint),
          Ptr<zel::Widget>(lists.jointeam), Ptr<zel::Widget>(_ui.body.guildRedPot)})
        widget->setVisible(false);
    changeInputModel(_isAudioModel);
    const auto* autoPlay = switchOf(channel);
    _ui.body.voicesetting->setVisible(autoPlay != nullptr);
    getListViewByChannel(channel)->setVisible(true);
    if (autoPlay) _ui.body.voicesetting.panel.hook->setVisible((SettingController::getModel().*autoPlay->get)());
    if (channel == ChannelType::SYSTEM) {
        _ui.body.wordInput->setVisible(false);
        _ui.body.voiceInput->setVisible(false);
    }
    refreshNoReadChannel(channel);
}

// Tells whether the player can write in the current channel, and sets the hints to match on the
// way, so calling it changes the screen. For the guild channel there are three cases: not unlocked
// shows guildPromt, unlocked without a guild shows joinguild, and with a guild neither shows and
// the answer is true. SYSTEM and All can only be read.
bool SocialityView::checkChannelIsOpen() {
    const bool isGuildOpen = FuncOpenController::get().isFuncOpen(FuncId::Guild);
    const bool hasGuild = GuildController::getModel().getHasGuild();
    const bool isBelowLevel = MainPlayData::get().level < chatLevel();
    auto& lists = _ui.body.lists;
    lists.joinguild->setVisible(_channel == ChannelType::GUILD && isGuildOpen && !hasGuild);
    lists.guildPromt->setVisible(_channel == ChannelType::GUILD && !isGuildOpen);
    _ui.body.systemPromt->setVisible(_channel == ChannelType::SYSTEM || _channel == ChannelType::All);
    lists.levelHint->setVisible((_channel == ChannelType::WORLD || _channel == ChannelType::SCENE) && isBelowLevel);
    lists.jointeam->setVisible(false);
    if (const auto* autoPlay = switchOf(_channel))
        _ui.body.voicesetting.panel.autoVoiceDetail->setText(lang(autoPlay->caption));

    switch (_channel) {
        case ChannelType::WORLD:
        case ChannelType::SCENE: return !isBelowLevel;
        case ChannelType::GUILD: return isGuildOpen && hasGuild;
        case ChannelType::RANKS:
            if (TeamController::get().isHasTeam()) return true;
            // The lines of a team the player is no longer in go with it.
            _rows.forget(lists.rank);
            lists.jointeam->setVisible(true);
            return false;
        default: return false;
    }
}

void SocialityView::changeInputModel(bool voice) {
    if (!checkChannelIsOpen()) {
        _ui.body.wordInput->setVisible(false);
        _ui.body.voiceInput->setVisible(false);
        return;
    }
    // Stored only when the channel is open, so a closed one in between keeps the choice: voice on
    // WORLD, then a look at SYSTEM, then RANKS with a team comes back to voice.
    _isAudioModel = voice;
    _ui.body.voiceInput->setVisible(voice);
    _ui.body.wordInput->setVisible(!voice);
}

void SocialityView::sendText() {
    const auto& input = _ui.body.wordInput.inputTxt;
    // Unless the result is true, the text stays in the input and the player can send it again.
    if (SocialityController::get().doSendMsg(_channel, 0, input->getText()) != true) return;
    textWord.clear();
    input->setText("");
    hideFaceView();
}

void SocialityView::sendPosition() {
    SocialityController::get().doSendMsg(_channel, 0, SocialityController::get().getRolePosSendStr());
    hideFaceView();
}

void SocialityView::onEditTextChange() {
    const auto& input = _ui.body.wordInput.inputTxt;
    // textWord is the last text that fitted. One character typed beyond the limit brings it back,
    // and a pasted text that is too long is refused as a whole, not cut.
    if (utility::GetStringWordNum(input->getText()).characters > INPUT_LIMIT) input->setText(textWord);
    textWord = input->getText();
}

void SocialityView::inputFace(const std::string& code) {
    const auto& input = _ui.body.wordInput.inputTxt;
    const std::string text = input->getText() + code;
    // The window's own changes do not count as the player's: an emote that does not fit is not added.
    if (utility::GetStringWordNum(text).characters > INPUT_LIMIT) return;
    textWord = text;
    input->setText(text);
}

void SocialityView::showFaceView() {
    const auto panel = game().ui().open<SocialityLookView>();
    raiseBody(panel->getBg()->getSize().height, RAISE_SECONDS);
    IsShowFaceView = true;
}

void SocialityView::hideFaceView() {
    // Many paths call this whether or not the emotes show. Without this return, raiseBody(0) would
    // replace a running slide of the body. The flag falls before shrinkBody(), as the panel calls
    // back here.
    if (!IsShowFaceView) return;
    IsShowFaceView = false;
    raiseBody(0, RAISE_SECONDS);
    if (const auto panel = game().ui().findView<SocialityLookView>()) panel->shrinkBody();
}

void SocialityView::autoPlayVoice() {
    const auto* autoPlay = switchOf(_channel);
    if (!autoPlay) return;
    const auto& hook = _ui.body.voicesetting.panel.hook;
    // The hook's visibility is the state of the switch: it flips first, and the new value is what
    // goes into the settings.
    hook->setVisible(!hook->isVisible());
    (SettingController::getModel().*autoPlay->set)(hook->isVisible());
}

void SocialityView::voiceSettingChange(ChannelType channel, bool value) {
    // A change for another channel needs nothing here, since selecetChannel() reads the option
    // when that tab is chosen.
    if (channel == _channel) _ui.body.voicesetting.panel.hook->setVisible(value);
}

void SocialityView::addOneContentMsg(const ChatVo& record) {
    const auto list = getListViewByChannel(record.channel);
    switch (record.channel) {
        case ChannelType::WORLD:
        case ChannelType::GUILD:
        case ChannelType::SCENE:
        case ChannelType::RANKS:
            // Only the guild channel parts its players' lines by time; a system line there is drawn as one.
            if (record.channel == ChannelType::GUILD && !record.isSystem)
                _rows.addTimeRowIfDue(list, record.receiveTime, store().lastGuildChatTime);
            _rows.addMessageRow(list, record, record.isSelfSend() ? RowKind::Own : RowKind::Other);
            break;
        case ChannelType::SYSTEM: _rows.addSystemRow(list, record); break;
        case ChannelType::All:
            // A line of the mixed list keeps the channel it came from in oldChannel, and the
            // player's settings filter by it. A channel without such a setting is left out.
            if (SettingController::getModel().isShowChannelInMultipleChannel(record.oldChannel).value_or(false))
                _rows.addMessageRow(list, record, RowKind::Mixed);
            break;
        default: return;
    }
    // Replaying guild lines on the guild tab does not raise the dot, because that channel is then
    // the one shown.
    if (record.channel == ChannelType::GUILD && !record.isSystem && _channel != ChannelType::GUILD)
        _ui.body.guildRedPot->setVisible(true);
}

void SocialityView::refreshNoReadChannel(ChannelType channel) {
    auto& lines = store().getChannelData(channel);
    const UnreadLines unread = SocialityModel::getNoReadList(lines);
    if (unread.lines.empty()) return;
    stopReplay();
    std::vector<ChatVo> replayed;
    // Copied because the unread list only points into the model's lines, while the replay goes on
    // over many ticks in which the model can change.
    for (const ChatVo* line : unread.lines) replayed.push_back(*line);
    store().setChannelAllReaded(channel);
    // With five unread lines more than the limit, the five oldest are dropped from the replay. The
    // rows already in the list are cleared too, or they would stand directly before lines that do
    // not follow them.
    if (std::ssize(replayed) > SocialityDefine::MAX_UNREAD_NUM) {
        _rows.forget(getListViewByChannel(channel));
        replayed.erase(replayed.begin(), replayed.end() - SocialityDefine::MAX_UNREAD_NUM);
    }
    _replay.assign(replayed.begin(), replayed.end());
    channelChatTimeIndex = setTimer(REPLAY_INTERVAL, &SocialityView::replayStep);
}

// The tick after the last line finds the queue empty, scrolls to the bottom and ends the timer, so
// three lines take four ticks.
void SocialityView::replayStep() {
    if (_replay.empty()) {
        getListViewByChannel(_channel)->jumpToBottom();
        return stopReplay();
    }
    const ChatVo next = std::move(_replay.front());
    _replay.pop_front();
    if (next.channel == ChannelType::SYSTEM) return _rows.addSystemRow(getListViewByChannel(ChannelType::SYSTEM), next);
    addOneContentMsg(next);
}

void SocialityView::stopReplay() {
    // The id is set to 0 as it is handed over, so a second call does not kill the same timer id
    // again.
    killTimer(std::exchange(channelChatTimeIndex, 0));
    _replay.clear();
}

void SocialityView::onlyShowChannelType(bool only) {
    const auto all = tabs();
    for (const auto& tab : all) setWidgetEnabled(tab, !only || tab == all.at(2));
    if (!only) return;
    // Index 2 is the scene tab. Selecting it already leads to selecetChannel(); the call below
    // covers the case where it was selected before. When both run, the second finds the lines
    // marked as read and leaves the replay of the first alone.
    if (!all.at(2)->isSelected()) all.at(2)->setSelected(true);
    selecetChannel(ChannelType::SCENE);
}

void SocialityView::onGuildInfoChange() {
    // Done whichever tab is shown, so that lines of the former guild do not wait in the hidden
    // list.
    _rows.forget(_ui.body.lists.guild);
    if (_channel != ChannelType::GUILD) return;
    checkChannelIsOpen();
    if (!GuildController::getModel().getHasGuild()) _ui.body.guildRedPot->setVisible(false);
}

void SocialityView::onRankInfoChange() {
    _rows.forget(_ui.body.lists.rank);
    // Checks the team again, which shows either the input, back in typing mode, or the hint to
    // join a team.
    if (_channel == ChannelType::RANKS) changeInputModel(false);
}

void SocialityView::refreshGuildRedPot() {
    _ui.body.guildRedPot->setVisible(SocialityModel::getNoReadList(store().getChannelData(ChannelType::GUILD)).counts);
}

Ptr<zel::ListView> SocialityView::getListViewByChannel(ChannelType channel) const {
    const auto& lists = _ui.body.lists;
    switch (channel) {
        case ChannelType::WORLD: return lists.world;
        case ChannelType::GUILD: return lists.guild;
        case ChannelType::SCENE: return lists.scene;
        case ChannelType::RANKS: return lists.rank;
        case ChannelType::SYSTEM: return lists.system;
        case ChannelType::All: return lists.all;
        default: return nullptr;
    }
}

void SocialityView::onHeadClick(const ChatVo& record) {
    using enum PlayerBtnFunction;
    if (record.isSelfSend()) return;
    const bool isFriend = static_cast<bool>(FriendController::getModel().getFriendVoByPlayerId(record.senderId));
    FriendController::get().ShowFriendOperationView(
        {.playerId = record.senderId,
         .playerName = record.senderName,
         .playerLv = record.senderLvl,
         .guildName = record.senderGuildName,
         .headIcon = record.senderavatar,
         .btnList = {CheckInfo, PrivateChat, BlackName, CopyName, InviteGuild, InviteTeam,
                     isFriend ? FriendDel : AddFriend}});
}

void SocialityView::onVoicePlayHandler(Ptr<zel::Widget> bar, const ChatVo& record) {
    // The old bar is stopped before the new one starts, so clicking the bar that is playing leaves
    // it shown as playing.
    if (const Ptr<zel::Widget> playing = nowVoicePlayItem) _rows.showStopVoice(playing);
    _rows.showPlayVoice(bar);
    nowVoicePlayItem = bar;
    // The bar is held weakly, as its row may be gone by the time the voice ends.
    store().voices().playByHand(record.voiceId, record.voiceTime, [this, weak = Weak<zel::Widget>(bar)] {
        if (const Ptr<zel::Widget> shown = weak) _rows.showStopVoice(shown);
    });
}

void SocialityView::markVoice(const std::string& voiceId, bool isPlaying) {
    if (voiceId.empty() || voiceId == "0") return;
    for (const ChannelType channel : VOICE_LISTS) {
        // The event gives only the voice's id, so the lists are searched in turn and the first
        // match ends the search. Only other players' rows are looked at; the player's own lines
        // and the mixed list stay unmarked.
        const auto bar = _rows.findVoiceBar(getListViewByChannel(channel), voiceId, RowKind::Other);
        if (!bar) continue;
        isPlaying ? _rows.showPlayVoice(bar) : _rows.showStopVoice(bar);
        // Remembered so that a click on another bar also stops the mark of a voice that started by
        // itself.
        if (isPlaying) nowVoicePlayItem = bar;
        return;
    }
}
