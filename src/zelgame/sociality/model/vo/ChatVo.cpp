/*
 * Builds chat lines from two sources: `parseServerData` turns a player's record into a line, and
 * `createVo` overwrites a line with the server's own text. Both pass the text through
 * `ChatUtil::decodeChatContent`, but name a different source, which decides how its markup is
 * treated. `clone` then makes the copy that `ChannelLists::store` puts into the mixed list.
 */
#include "zelgame/sociality/model/vo/ChatVo.h"

#include "protocol/ChatProtocol.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/sociality/ChatUtil.h"

namespace {

constexpr int PLATFORM_CHANNEL = 99;
constexpr int AUTOMATIC_ANSWER = 1;

}  // namespace

std::optional<ChatVo> ChatVo::parseServerData(const ChatMessageRecord& record) {
    const auto channel = SocialityDefine::serverChannelToClientChannel(record.channel);
    if (!channel) return std::nullopt;
    ChatVo vo{.channel = *channel,
              .oldChannel = *channel,
              .priority = record.priority,
              .type = record.type,
              .senderId = record.from_id,
              .senderName = record.from_name,
              .senderLvl = record.from_lvl,
              .senderJob = record.from_job,
              .senderSex = record.from_sex,
              .senderGuildId = record.from_guild_id,
              .senderGuildName = record.from_guild_name,
              .senderGuildJob = record.from_guild_job,
              .senderVip = record.from_vip,
              .senderavatar = record.from_avatar,
              .senderFameId = record.from_suffix_title_id,
              .receiveId = record.to_id,
              .receiveName = record.to_name,
              .voiceTime = record.voice_time,
              .voiceId = record.voice_id,
              .bubbleId = record.bubble_id,
              .receiveTime = GameData::get().getServerTime()};
    // The automatic flag counts only on a private line; on other channels a record with it set
    // stays a player's line.
    vo.isSystem = vo.channel == ChannelType::PRIVATE && record.is_auto == AUTOMATIC_ANSWER;
    // An automatic answer is a system line, but the words are still a player's.
    vo.content = ChatUtil::decodeChatContent(record.content, ChatUtil::Source::Player);
    return vo;
}

ChatVo& ChatVo::createVo(ChannelType lineChannel, const std::string& text, int lineCross,
                         std::shared_ptr<const std::vector<ChatParam>> lineParams, int serverChannel,
                         int linePriority) {
    // `parseParamList` below is given the whole line, so text and params must be in place before
    // it runs. The content then goes from raw text to finished rich text.
    channel = lineChannel;
    content = text;
    cross = lineCross;
    params = std::move(lineParams);
    isSystem = true;
    // The channel table folds 99 into `SYSTEM`, so this flag is what still tells a platform line
    // apart.
    isPlatformMsg = serverChannel == PLATFORM_CHANNEL;
    // The server's own markup stays, and what fills its placeholders is escaped.
    content = ChatUtil::decodeChatContent(ChatUtil::parseParamList(*this), ChatUtil::Source::Server);
    priority = linePriority;
    return *this;
}

// The content is already filled in, so the copy can do without the params. The unread mark is
// copied too, so it must be set beforehand.
ChatVo ChatVo::clone() const {
    ChatVo copy = *this;
    copy.params = nullptr;
    // Becomes 0, which is no channel; `ChannelLists::store` writes the real origin right after.
    copy.oldChannel = {};
    copy.isVoiceTranslated = false;
    copy.filterNumber = 0;
    copy.filterReplaceStr.clear();
    return copy;
}

bool ChatVo::isSelfSend() const {
    return senderId == MainPlayData::get().playerId;
}

// Works the answer out anew on each call and stores it in the field, so a changed setting shows at
// the next call. A text line gives false whatever the setting.
bool ChatVo::getVoiceTranslated() {
    isVoiceTranslated = isVoice() && SettingController::getModel().getAutoTranslate();
    return isVoiceTranslated;
}
