// One chat line as every list, the chat window, the private page, the HUD strip and the marquee hold it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "zelgame/sociality/model/constData/SocialityDefine.h"

struct ChatMessageRecord;
struct ChatParam;

struct ChatVo {
    /// The list it sits in; `All` for a copy in the mixed channel.
    ChannelType channel = ChannelType::WORLD;
    /// Where it came from: of a mixed copy, the channel of the original.
    ChannelType oldChannel{};
    /// Rich text made by the codec, in which what a player wrote is escaped.
    std::string content{};
    /// Among notices, a higher one is shown earlier.
    int priority = 0;
    /// 0 text, 1 voice.
    int type = 0;
    /// "0" for a system line.
    std::string senderId = "0";
    std::string senderName{};
    int senderLvl = 0;
    int senderJob = 0;
    int senderSex = 0;
    std::string senderGuildId = "0";
    std::string senderGuildName{};
    /// A `GuildGrade`.
    int senderGuildJob = 0;
    int senderVip = 0;
    int senderavatar = 0;
    int senderFameId = 0;
    std::string receiveId = "0";
    std::string receiveName{};
    int voiceTime = 0;
    std::string voiceId{};
    /// 0 the default bubble.
    int bubbleId = 0;
    int cross = 2;
    /// Shared by the lines that one system packet made.
    std::shared_ptr<const std::vector<ChatParam>> params{};
    /// Drawn without a head or a bubble.
    bool isSystem = false;
    bool isPlatformMsg = false;
    std::int64_t receiveTime = 0;
    bool isVoiceTranslated = false;
    bool hasNoRead = false;
    int filterNumber = 0;
    std::string filterReplaceStr{};

    /// A line of a player, with its receive time now. A record on a channel the client lacks gives nothing.
    static std::optional<ChatVo> parseServerData(const ChatMessageRecord& record);
    /// Makes it a system line of the given text, whose placeholders the params fill.
    ChatVo& createVo(ChannelType channel, const std::string& text, int cross,
                     std::shared_ptr<const std::vector<ChatParam>> params, int serverChannel, int priority = 0);
    /// The copy for the mixed channel: what is shown, without the params.
    ChatVo clone() const;

    bool isSelfSend() const;
    bool isVoice() const { return type == 1; }
    /// A voice line shows its words only with the setting on.
    bool getVoiceTranslated();
};
