/*
 * Takes in chat lines from the server and passes them to the classes that hold each topic.
 * Players' lines are parsed, checked for a guild and sent through `doShowChatItem`, while system
 * lines go straight to `ChannelLists`, which routes them by their mask.
 */
#include "zelgame/sociality/model/SocialityModel.h"

#include <utility>

#include "platform/base/Log.h"
#include "protocol/ChatProtocol.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"

namespace {

bool hasGuild() {
    return GuildController::getModel().getHasGuild();
}

}  // namespace

// The warning is logged once for the life of the model, as `reset` leaves its flag alone.
void SocialityModel::reciveOneMSG(const ChatMessageRecord& record) {
    auto message = ChatVo::parseServerData(record);
    if (!message) {
        // The horn and any number without a channel of the client's.
        if (!std::exchange(_hasReportedChannel, true))
            log_warn("chat lines on server channel {} have no channel here and are dropped", record.channel);
        return;
    }
    if (message->channel == ChannelType::GUILD && !hasGuild()) return;
    doShowChatItem(std::move(*message));
}

void SocialityModel::receiveOneSystemMsg(const SystemLine& line) {
    _channels.receiveSystem(line);
}

void SocialityModel::receiveOnePlayerLinkMsg(const SystemLine& line, const ChatMessageRecord& record) {
    auto message = ChatVo::parseServerData(record);
    if (!message || (message->channel == ChannelType::GUILD && !hasGuild())) return;
    if ((line.displayMask & SocialityDefine::SHOW_IN_WORLD_CHANNEL) == 0) return;
    message->createVo(ChannelType::WORLD, line.text, line.cross, line.params, line.serverChannel);
    // Has to follow `createVo`, which marks the line as a system one. The sender parsed from the
    // record stays, so the line shows as his.
    message->isSystem = false;
    doShowChatItem(std::move(*message));
}

void SocialityModel::doShowChatItem(ChatVo message) {
    ChatVo* stored = _channels.store(std::move(message));
    // A line that the filter dropped must neither play its voice nor open a conversation. What
    // comes back is the original, not the mixed copy, so a voice is offered for play once.
    if (!stored) return;
    _voices.tryAddAutoPlayVoice(*stored);
    if (stored->channel == ChannelType::PRIVATE) _privates.add(*stored);
}

void SocialityModel::setChatBubbleInfo(int bubble, int freeBubble) {
    bubbleId = bubble;
    freeBubbleId = freeBubble;
}

void SocialityModel::clearBubbles() {
    bubbleId.reset();
    freeBubbleId.reset();
}

void SocialityModel::reset() {
    _channels.reset();
    _privates.reset();
    _cooldowns.reset();
    _voices.reset();
    _links.clear();
    lastGuildChatTime = 0;
}
