// The chat window: six channel tabs with a list each, the input bar with emotes, position and press-to-talk, the
// auto-play switch of each channel's voices, and the ways into a guild or a team for a player without one.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "core/mvc/BaseView.h"
#include "layout/Chatting.h"
#include "zelgame/sociality/model/vo/ChatVo.h"
#include "zelgame/sociality/view/MessageRows.h"

class SpeakGesture;

class SocialityView : public View<layout::Chatting> {
public:
    /// The longest text the input takes, in characters.
    static constexpr int INPUT_LIMIT = 40;

    explicit SocialityView(const ViewContext& context);
    ~SocialityView() override;

    void active();
    void deactive() override;

    /// Appends an emote code to the input, unless that would take it past the limit.
    void inputFace(const std::string& code);
    void showFaceView();
    void hideFaceView();
    void addOneContentMsg(const ChatVo& record);
    Ptr<zel::ListView> getListViewByChannel(ChannelType channel) const;
    ChannelType getChannel() const { return _channel; }

private:
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void onCreate() override;

    void onShrinkClicked();
    void moveBody(engine::Vec2 offset, double seconds, Callback<> then = {});
    /// Stands the window's foot that high above the screen's bottom; a window that would then leave the top of the
    /// screen gives up that much of its height instead, its lists the shorter.
    void raiseBody(float raise, double seconds);
    void onChannelTypeSelected(int channel);
    void selecetChannel(ChannelType channel);
    bool checkChannelIsOpen();
    void changeInputModel(bool voice);
    void sendText();
    void sendPosition();
    void onEditTextChange();
    void autoPlayVoice();
    void voiceSettingChange(ChannelType channel, bool value);
    void refreshNoReadChannel(ChannelType channel);
    void replayStep();
    void stopReplay();
    void onlyShowChannelType(bool only);
    void onGuildInfoChange();
    void onRankInfoChange();
    void onHeadClick(const ChatVo& record);
    void onVoicePlayHandler(Ptr<zel::Widget> bar, const ChatVo& record);
    void markVoice(const std::string& voiceId, bool isPlaying);
    void refreshGuildRedPot();
    std::array<Ptr<zel::RadioButton>, 6> tabs() const;

    MessageRows _rows;
    std::unique_ptr<SpeakGesture> _speak;
    ChannelType _channel = ChannelType::WORLD;
    bool _isAudioModel = false;
    bool IsTakeBack = false;
    bool IsShowFaceView = false;
    TimerId channelChatTimeIndex = 0;
    std::deque<ChatVo> _replay;
    Weak<zel::Widget> nowVoicePlayItem;
    std::string textWord;
    engine::Vec2 _restPosition{};
    float _restHeight = 0;
};
