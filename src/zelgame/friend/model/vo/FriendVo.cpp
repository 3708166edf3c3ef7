/*
 * Turns the entries of the friend protocol into the records that the friend lists and views work
 * with. Each parser copies one kind of entry, replaces an empty guild name with a label and
 * reduces the online number to a flag. Fields that an entry does not carry keep the defaults of
 * the header. The remaining methods compare a record with the main player or stamp it with the
 * server's time.
 */
#include "zelgame/friend/model/vo/FriendVo.h"

#include "core/utils/Lang.h"
#include "protocol/FriendProtocol.h"
#include "texts/common.h"
#include "zelgame/global/GameData.h"
#include "zelgame/global/MainPlayData.h"

namespace {

constexpr int ONLINE = 1;

// The label is stored in the record itself, so views can print guildName as it is. In a parsed
// record the name therefore cannot be tested for emptiness to learn whether the player has a
// guild.
std::string guildNameOrNone(const std::string& name) {
    return name.empty() ? lang(text::NoneYet) : name;
}

bool isMainPlayer(const std::string& id) {
    return id == MainPlayData::get().playerId;
}

}  // namespace

// Sets every field but lastChatTime, which stays 0. The designated initialisers have to follow the
// order in which the struct declares its fields, so a field moved there must move here too.
FriendVo FriendVo::parseServerData(const FriendEntry& entry) {
    return {.friendId = entry.friend_id,
            .friendName = entry.friend_name,
            .friendJob = entry.friend_job,
            .friendSex = entry.friend_sex,
            .friendLv = entry.friend_lv,
            .avatar = entry.avatar,
            .vip = entry.vip,
            .offlineTime = entry.offline_time,
            .guildId = entry.guild_id,
            .guildName = guildNameOrNone(entry.guild_name),
            .fight = entry.fight,
            .intimate = entry.qinmi,
            .isOnline = entry.is_online == ONLINE,
            ._teamId = entry.team_id};
}

// A link entry fills no offlineTime, fight, intimate or _teamId. They stay 0, so hasTeam() is
// false for a record made here, whatever team the player is in.
FriendVo FriendVo::parseServerRecentData(const LinkEntry& entry) {
    return {.friendId = entry.link_id,
            .friendName = entry.name,
            .friendJob = entry.job,
            .friendSex = entry.sex,
            .friendLv = entry.lv,
            .avatar = entry.avatar,
            .vip = entry.vip,
            .guildId = entry.guild_id,
            .guildName = guildNameOrNone(entry.guild_name),
            .isOnline = entry.is_online == ONLINE,
            .lastChatTime = entry.link_time};
}

bool FriendVo::isSelfSend() const {
    return isMainPlayer(friendId);
}

// Overwrites the time that came with the link entry; the value is the server's clock, as link_time
// is the server's too.
void FriendVo::recentChatTime() {
    lastChatTime = GameData::get().getServerTime();
}

BlackVo BlackVo::parseServerData(const BlackEntry& entry) {
    return {.blackId = entry.black_id,
            .friendId = entry.black_id,
            .blackName = entry.black_name,
            .blackJob = entry.black_job,
            .blackSex = entry.black_sex,
            .blackLv = entry.black_lv,
            .avatar = entry.avatar,
            .vip = entry.vip,
            .guildId = entry.guild_id,
            .guildName = guildNameOrNone(entry.guild_name),
            .isOnline = entry.is_online == ONLINE};
}

bool BlackVo::isSelfSend() const {
    return isMainPlayer(blackId);
}

RecommendVo RecommendVo::parseServerData(const RecommendEntry& entry) {
    return {.playerId = entry.player_id,
            .playerName = entry.player_name,
            .playerLv = entry.player_lev,
            .playerSex = entry.player_sex,
            .playerJob = entry.player_job,
            .guildName = guildNameOrNone(entry.guild_name),
            .guildId = entry.guild_id,
            .avatar = entry.avatar,
            .isOnline = entry.is_online == ONLINE,
            .vip = entry.vip};
}
