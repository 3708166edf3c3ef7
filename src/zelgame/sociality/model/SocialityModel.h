// The chat's state: the lines of every channel, the private conversations, the send cooldowns, the voices that play
// by themselves, the player's bubble and the items that links stand for. Each topic is a class of its own.
#pragma once

#include <optional>
#include <string>

#include "core/mvc/BaseModel.h"
#include "zelgame/sociality/codec/LinkStore.h"
#include "zelgame/sociality/model/ChannelLists.h"
#include "zelgame/sociality/model/PrivateChats.h"
#include "zelgame/sociality/model/SendCooldowns.h"
#include "zelgame/sociality/model/VoiceAutoPlay.h"

struct ChatMessageRecord;

class SocialityModel : public BaseModel {
public:
    SocialityModel() { reset(); }

    ChannelLists::Lines& getChannelData(ChannelType channel) { return _channels.getChannelData(channel); }
    void clearChannelData(ChannelType channel) { _channels.clearChannelData(channel); }
    const std::vector<Shared<PrivateChatRecord>>& getPrivateChatList() const { return _privates.list(); }
    PrivateChats& privateChats() { return _privates; }

    /// A player's line from the server.
    void reciveOneMSG(const ChatMessageRecord& record);
    void receiveOneSystemMsg(const SystemLine& line);
    /// The server's text in a player's name, shown as his world line.
    void receiveOnePlayerLinkMsg(const SystemLine& line, const ChatMessageRecord& record);
    /// The filter and store step of every line.
    void doShowChatItem(ChatVo message);

    void addPlayerInfoCache(const RecommendVo& info) { _privates.addPlayerInfoCache(info); }
    void readOnePrivateChat(const std::string& partnerId) { _privates.readOnePrivateChat(partnerId); }
    void deletePrivateChat(const std::string& partnerId) { _privates.deletePrivateChat(partnerId); }

    bool checkSendMsgCD(ChannelType channel) { return _cooldowns.checkSendMsgCD(channel); }
    void undoSendMsgCD(ChannelType channel) { _cooldowns.undoSendMsgCD(channel); }

    VoiceAutoPlay& voices() { return _voices; }
    void pauseAllAutoPlay() { _voices.pauseAllAutoPlay(); }
    void resumeAllAutoPlay() { _voices.resumeAllAutoPlay(); }

    static UnreadLines getNoReadList(ChannelLists::Lines& lines) { return ChannelLists::getNoReadList(lines); }
    void setChannelAllReaded(ChannelType channel) { _channels.setChannelAllReaded(channel); }

    LinkStore& links() { return _links; }

    /// Both stay until the return to the login screen; a reconnect keeps them.
    void setChatBubbleInfo(int bubble, int freeBubble);
    int getBubbleId() const { return bubbleId.value_or(0); }
    int getFreeBubbleId() const { return freeBubbleId.value_or(0); }
    void clearBubbles();

    void reset();

    /// Receive time of the last time row that the chat window drew in the guild channel.
    std::int64_t lastGuildChatTime = 0;
    std::optional<int> bubbleId;
    std::optional<int> freeBubbleId;

private:
    ChannelLists _channels;
    PrivateChats _privates;
    SendCooldowns _cooldowns;
    VoiceAutoPlay _voices;
    LinkStore _links;
    bool _hasReportedChannel = false;
};
