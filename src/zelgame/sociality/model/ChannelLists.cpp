/*
 * Sorts accepted lines into one capped list for each channel, puts a copy of the public ones into
 * the mixed list, and announces both through global events. Players' lines and those that
 * `receiveSystem` builds go through the same `store`, so the blacklist, the world setting and the
 * caps apply to both. `store` also sets the unread marks, which `getNoReadList` gathers and
 * `setChannelAllReaded` clears for one list.
 */
#include "zelgame/sociality/model/ChannelLists.h"

#include "core/GameMode.h"
#include "core/base/EventBus.h"
#include "core/ui/UI.h"
#include "protocol/ChatProtocol.h"
#include "zelgame/friend/FriendController.h"
#include "zelgame/global/MainPlayData.h"
#include "zelgame/guild/GuildController.h"
#include "zelgame/guild/model/GuildModel.h"
#include "zelgame/setting/SettingController.h"
#include "zelgame/setting/model/SettingModel.h"
#include "zelgame/sociality/SocialityEvents.h"

namespace {

constexpr int GUILD_ONLY = SocialityDefine::SHOW_IN_GUILD_CHANNEL;
constexpr int NOTICE_BITS = 3;
constexpr int FIRST_NOTICE_LOCATION = 6;

struct ChannelBit {
    int bit;
    ChannelType channel;
};

constexpr ChannelBit CHANNEL_BITS[] = {{SocialityDefine::SHOW_IN_WORLD_CHANNEL, ChannelType::WORLD},
                                       {SocialityDefine::SHOW_IN_GUILD_CHANNEL, ChannelType::GUILD},
                                       {SocialityDefine::SHOW_IN_SCENE_CHANNEL, ChannelType::SCENE},
                                       {SocialityDefine::SHOW_IN_TEAM_CHANNEL, ChannelType::RANKS},
                                       {SocialityDefine::SHOW_IN_SYSTEM_CHANNEL, ChannelType::SYSTEM}};

// A mask of exactly 2 passes without a look at the guild id. With other bits set, as in 18 (guild
// and system), the id must equal the player's guild, and "0" is refused.
bool isForMyGuild(const SystemLine& line) {
    if (line.displayMask == GUILD_ONLY) return true;
    return line.guildId != "0" && line.guildId == GuildController::getModel().guildId;
}

// Makes room before an append: with a count of 20, a full list of 20 drops its oldest line, and
// the new one brings it back to 20.
void keepAtMost(ChannelLists::Lines& lines, int count) {
    while (std::ssize(lines) >= count) lines.pop_front();
}

}  // namespace

ChannelLists::Lines& ChannelLists::getChannelData(ChannelType channel) {
    // Channel values start at 1, so `WORLD` sits at index 0 and `PRIVATE`, 7, at index 6. Any
    // other value makes `at` throw.
    return _lists.at(static_cast<std::size_t>(channel) - 1);
}

ChatVo* ChannelLists::store(ChatVo message) {
    if (FriendController::get().isInBlackList(message.senderId)) return nullptr;
    if (message.channel == ChannelType::WORLD && !message.isSelfSend() &&
        SettingController::getModel().getIgnoreWorld())
        return nullptr;
    Lines& own = getChannelData(message.channel);
    Lines& mixed = getChannelData(ChannelType::All);
    keepAtMost(own, SocialityDefine::MAX_CHAT_ITEM_NUM);
    keepAtMost(mixed, SocialityDefine::CACHE_MAX_NUM);
    if (message.channel == ChannelType::PRIVATE) return &own.emplace_back(std::move(message));

    // Set before the clone, so that both lines carry the mark. Private lines have already
    // returned, and `PrivateChats::add` decides theirs.
    message.hasNoRead = !game().ui().isOpened("SocialityView");
    ChatVo copy = message.clone();
    copy.channel = ChannelType::All;
    copy.oldChannel = message.channel;
    ChatVo& stored = own.emplace_back(std::move(message));
    const ChatVo& storedCopy = mixed.emplace_back(std::move(copy));
    // Both lines are in their lists before the first event, so a handler finds the two in place.
    fireGlobalEvent(Event::NewChannelMessage{stored});
    fireGlobalEvent(Event::NewChannelMessage{storedCopy});
    return &stored;
}

void ChannelLists::receiveSystem(const SystemLine& line) {
    const int level = MainPlayData::get().level;
    if (level < line.minLevel || level > line.maxLevel) return;
    for (const auto& [bit, channel] : CHANNEL_BITS) {
        if ((line.displayMask & bit) == 0) continue;
        if (channel == ChannelType::GUILD && !isForMyGuild(line)) continue;
        ChatVo vo;
        store(vo.createVo(channel, line.text, line.cross, line.params, line.serverChannel));
    }
    for (int notice = 0; notice < NOTICE_BITS; ++notice) {
        const int location = FIRST_NOTICE_LOCATION + notice;
        // Locations count from 1: 6, 7 and 8 test the mask values 32, 64 and 128, just above the
        // channel bits, which end at 16.
        if ((line.displayMask & (1 << (location - 1))) == 0) continue;
        ChatVo vo;
        vo.createVo(ChannelType::SYSTEM, line.text, line.cross, line.params, line.serverChannel, line.priority);
        fireGlobalEvent(Event::RunningNotice{std::move(vo), location});
    }
}

UnreadLines ChannelLists::getNoReadList(Lines& lines) {
    UnreadLines unread;
    for (ChatVo& line : lines) {
        if (!line.hasNoRead) continue;
        // Points into the deque, so it holds only until that line is dropped by the cap or the
        // list is cleared.
        unread.lines.push_back(&line);
        if (line.channel != ChannelType::GUILD || !line.isSystem) unread.counts = true;
    }
    return unread;
}

void ChannelLists::setChannelAllReaded(ChannelType channel) {
    for (ChatVo& line : getChannelData(channel)) line.hasNoRead = false;
    fireGlobalEvent(Event::ReadChannelAllMessage{channel});
}

void ChannelLists::reset() {
    for (Lines& lines : _lists) lines.clear();
}
