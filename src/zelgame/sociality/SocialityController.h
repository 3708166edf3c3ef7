// The controller of chat: it sends the player's lines and bubble, hands every chat packet to the store, and is the one
// way in which any feature writes a local line into chat.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/mvc/BaseController.h"
#include "zelgame/props/model/vo/PropsVo.h"
#include "zelgame/sociality/model/constData/SocialityDefine.h"

class SocialityModel;
class SocialityView;
struct RecommendVo;
struct SC_CHAT;
struct SC_CHAT_ERR;
struct SC_CHAT_SET_BUBBLE;
struct SC_CHAT_SYSTEM;
struct SC_PLAYER_CHAT_SYSTEM;
struct VoiceMessage;

class SocialityController : public Controller<SocialityController, SocialityModel> {
public:
    void init() override;
    void backLogin() override;
    /// Shows the chat window, or opens it.
    void openEnter() override;

    /// True when the line went out; false when it was refused, and nothing for a developer command.
    std::optional<bool> doSendMsg(ChannelType channel, int type, const std::string& text, int voiceTime = 0,
                                  const std::string& voiceId = {}, const std::string& targetId = {});
    void sendChatSetBubble(int bubbleId);
    /// Posts a local system line where the mask says, for every level; only item parameters are kept, each at its
    /// place, and an empty one leaves its place empty.
    void simulationSendMsg(ChannelType channel, const std::string& text, int displayMask,
                           const std::vector<Item>& itemLinks = {});
    std::string getRolePosSendStr() const;
    void addPlayerInfoCache(const RecommendVo& info);
    void deleltOnePlayerChatInfo(const std::string& partnerId);

    void onSCChat(const SC_CHAT& packet);
    void onSCChatErr(const SC_CHAT_ERR& packet);
    void onSCChatSystem(const SC_CHAT_SYSTEM& packet);
    void onSCChatSetBubble(const SC_CHAT_SET_BUBBLE& packet);
    void onSCPlayerChatSystem(const SC_PLAYER_CHAT_SYSTEM& packet);

private:
    void addAllGlobalEventHandler() override;
    void sendVoice(const VoiceMessage& message);
    void runDeveloperCommand(const std::string& command);

    int _testId = 1;
};
