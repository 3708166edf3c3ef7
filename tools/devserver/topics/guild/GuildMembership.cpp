// Joining and leaving, ranks, and what the members of a guild are told.
#include <algorithm>

#include "core/GameConsts.h"
#include "devserver/topics/celebration/ServerDays.h"
#include "devserver/topics/friend/Friends.h"
#include "devserver/topics/guild/GuildHome.h"
#include "devserver/topics/guild/GuildRules.h"
#include "devserver/topics/guild/GuildWarehouses.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/task/Tasks.h"
#include "devserver/topics/world/World.h"
#include "protocol/MapProtocol.h"
#include "schema/guild.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

// The entry's type in SC_CHANGE_GUILD_OPTION; its value is 1 when the guild takes applicants by
// itself and 0 when it does not.
constexpr int OPTION_AUTO_ACCEPT = 1;

}  // namespace

// Answers 0 for one who is in no guild. The member row is read without a check, so guildOf must
// only ever name a guild whose list holds the player.
int Guilds::rankOf(const std::string& playerId) {
    const auto guild = _store.guildOf(playerId);
    return guild ? guild->member(playerId)->guild_job : 0;
}

// Starts from a copy of the stored row, so that the rank and whatever is not set below survive,
// then lays the live figures of the session over it. One without a row yet starts as MEMBER. The
// cast only lets this const method call guildOf.
GuildMemberRecord Guilds::memberRecordOf(Session& session) const {
    const PlayerBaseData& data = baseData(session);
    const auto guild = const_cast<GuildStore&>(_store).guildOf(session.character->id());
    const auto known = guild ? guild->member(session.character->id()) : nullptr;
    GuildMemberRecord record = known ? *known : GuildMemberRecord{.guild_job = GuildRules::MEMBER};
    record.player_id = session.character->id();
    record.player_name = data.name;
    record.player_avatar = data.avatar;
    record.player_sex = data.sex;
    record.player_job = data.job;
    record.player_level = data.level;
    record.player_vip_lv = _server.topic<Recharge>().vipLevel(*session.character);
    record.player_fight = data.fight;
    record.donate_contribution = data.guild_donate;
    record.online_state = 1;
    return record;
}

// Builds a row for one without a session in three layers: a newcomer's defaults, then the looks of
// his actor on the map, then the figures of his application. The application must therefore still
// be in guild.applies when this is called, which is why `join` withdraws it afterwards.
GuildMemberRecord Guilds::awayMemberOf(const Guild& guild, const std::string& playerId) const {
    GuildMemberRecord record{.player_id = playerId, .player_name = "新成员", .guild_job = GuildRules::MEMBER};
    // His face and figure are those the world shows of him, a bot's too; one whom the world does not show (a
    // wanderer known by his application) has a newcomer's. A row without a face has no picture.
    record.player_sex = record.player_job = GameConsts::SEX_MAN;
    record.player_avatar = Players::starterAvatar(GameConsts::SEX_MAN);
    const auto actor = _server.topic<World>().find(playerId);
    if (const auto looks = actor ? actor->as<MapPlayerRecord>() : nullptr) {
        record.player_avatar = looks->avatar;
        record.player_sex = looks->sex;
        record.player_job = looks->job;
    }
    // One who is not here joins as his application showed him.
    const auto apply = std::ranges::find(guild.applies, playerId, &GuildApplyRecord::player_id);
    if (apply == guild.applies.end()) return record;
    record.player_name = apply->player_name;
    record.player_level = apply->player_level;
    record.player_vip_lv = apply->vip_level;
    record.player_fight = apply->player_fight;
    // He counts as away since he applied. If he later becomes master, `onImpeach` measures his
    // absence from this time.
    record.offline_time = apply->apply_time;
    return record;
}

// The cap depends on the guild's level and on whether the server has been merged, a merge time of
// 0 meaning that it has not. The comparison is strict: with a cap of 30, 29 members leave room and
// 30 do not.
bool Guilds::hasRoom(const Guild& guild) const {
    const bool isMerged = _server.topic<ServerDays>().mergeTime() != 0;
    return static_cast<int>(guild.members.size()) < guildCap(guild.record.level, isMerged);
}

// Tells the player his own standing. One without a guild gets the id "0" and the job 0, which is
// how `leave` uses it once his row is gone.
void Guilds::sendPlayerGuild(Session& session) {
    Character& self = *session.character;
    const auto guild = _store.guildOf(self.id());
    const bool tookWelfare = _server.topic<Days>().isDoneToday(self, WELFARE_DAY_KEY);
    session.send(SC_PLAYER_GUILD{.guild_id = guild ? guild->record.id : "0",
                                 .job = guild ? guild->member(self.id())->guild_job : 0,
                                 .welfare = tookWelfare ? 1 : 0,
                                 .quit_time = self.number(QUIT_TIME_KEY),
                                 .warehouse_apply_times = _server.topic<GuildWarehouses>().appliesLeft(session)});
}

void Guilds::sendGuildInfo(Guild& guild, Session& session) {
    // Called for its effect on the store, as its result is dropped. Keep it ahead of the message
    // below, which reads the guild's rank.
    _store.ranked();
    const GuildRecord& record = guild.record;
    const std::string& self = session.character->id();
    const bool isOpen = guild.impeachBy != "0";
    // 0 means that no impeachment is open, 1 that one is open and this player has not voted, 2
    // that he has. The answer differs from member to member, so the message is built anew for each
    // receiver.
    const int kickState = !isOpen ? 0 : guild.voters.contains(self) ? 2 : 1;
    session.send(SC_GUILD_INFO{.name = record.name,
                               .level = record.level,
                               .rank = record.rank,
                               .member_num = record.member_num,
                               .fight = record.fight,
                               .master_id = record.master_id,
                               .master_name = record.master_name,
                               .master_vip_lv = record.master_vip_lv,
                               .bulletin = record.bulletin,
                               .kick_state = kickState,
                               .kick_th_id = guild.impeachBy,
                               .fund = record.fund});
}

// Gives a player the whole picture of his guild. His member row must already be in place, since
// the rank that decides whether he sees the applications is looked up through the store.
void Guilds::sendAll(Session& session, Guild& guild) {
    sendPlayerGuild(session);
    _server.topic<Tasks>().offerGuildLoop(session);
    session.send(SC_GUILD_MMEBER_LIST{.members = guild.members});
    if (GuildRules::mayManageApplies(rankOf(session.character->id())))
        session.send(SC_GUILD_APPLY_LIST{.applies = guild.applies});
    session.send(SC_CHANGE_GUILD_OPTION{.options = {{.type = OPTION_AUTO_ACCEPT, .value = guild.autoAccept ? 1 : 0}}});
    // The allowance is the player's own and not the guild's, but its limit comes from the guild's
    // level. With nothing left, reach_max is 1 and left_num is 0.
    const int left = kicksLeft(session, guild);
    session.send(SC_GUILD_KICK_MAX{.reach_max = left == 0 ? 1 : 0, .left_num = left});
    if (guild.impeachBy != "0") {
        const auto state = guild.voters.contains(session.character->id()) ? 2 : 1;
        session.send(SC_GUILD_IMPEACH_STATE{.state = state, .initiator_id = guild.impeachBy});
    }
    // A client forgets the day's allowance of tokens with the guild it leaves; it is the player's, so it comes again.
    sendTodayToken(session);
}

// Reaches only the members who have a session, and skips the one named by `but`. The member list
// is being walked while `tell` runs, so `tell` must not add or remove members.
void Guilds::tellMembers(Guild& guild, const std::function<void(Session&)>& tell, const std::string& but) {
    for (const GuildMemberRecord& member : guild.members) {
        if (member.player_id == but) continue;
        if (const auto session = _server.playerOf(member.player_id)) tell(*session);
    }
}

void Guilds::tellMemberUpdate(Guild& guild, const GuildMemberRecord& member) {
    const SC_GUILD_MEMBER_UPDATE update{.member = member};
    tellMembers(guild, [&update](Session& session) { session.send(update); });
}

void Guilds::tellGuildInfo(Guild& guild) {
    tellMembers(guild, [this, &guild](Session& session) { sendGuildInfo(guild, session); });
}

// Each receiver's rank is looked up on its own, so the list goes only to those who may answer
// applications. The callback holds the list by reference, which works because tellMembers finishes
// before this method returns.
void Guilds::tellApplies(Guild& guild) {
    const SC_GUILD_APPLY_LIST list{.applies = guild.applies};
    tellMembers(guild, [this, &list](Session& session) {
        if (GuildRules::mayManageApplies(rankOf(session.character->id()))) session.send(list);
    });
}

// Rebuilds the player's list from every guild's applications instead of sending a change. It is
// sent even when empty, so a player whose last application was withdrawn sees it vanish.
void Guilds::tellMyApplies(const std::string& playerId) {
    const auto session = _server.playerOf(playerId);
    if (!session) return;
    SC_PLAYER_APPLY_LIST list;
    for (auto& [id, guild] : _store.all()) {
        for (const GuildApplyRecord& apply : guild.applies) {
            if (apply.player_id == playerId) list.applies.push_back({.guild_id = id, .apply_time = apply.apply_time});
        }
    }
    session->send(list);
}

// Serves the opening, each further vote and the closing alike. Once `closeImpeachment` has reset
// the guild, everyone gets the state 0 and the initiator "0".
void Guilds::tellImpeachment(Guild& guild) {
    tellMembers(guild, [this, &guild](Session& session) {
        const std::string& self = session.character->id();
        const int state = guild.impeachBy == "0" ? 0 : guild.voters.contains(self) ? 2 : 1;
        sendGuildInfo(guild, session);
        session.send(SC_GUILD_IMPEACH_STATE{.state = state, .initiator_id = guild.impeachBy});
    });
}

void Guilds::showOnMap(const std::string& playerId) {
    // Friends are told before the actor is looked up, because the returns below end the method for
    // one whom the world does not show.
    if (const auto session = _server.playerOf(playerId)) _server.topic<Friends>().tellFriends(*session, true);
    World& world = _server.topic<World>();
    const auto actor = world.find(playerId);
    if (!actor) return;
    const auto record = actor->as<MapPlayerRecord>();
    if (!record) return;
    const auto guild = _store.guildOf(playerId);
    // For one in no guild these become "0", an empty name and 0, so the broadcast takes the old
    // guild off him for those on his map. `leave` must have erased his row before calling this, or
    // the old guild would be shown again.
    record->guild_id = guild ? guild->record.id : "0";
    record->guild_name = guild ? guild->record.name : "";
    record->guild_job = guild ? guild->member(playerId)->guild_job : 0;
    world.broadcast(actor->mapId,
                    SC_MAP_UPDATEATTR_STRING{
                        .actor_id = playerId,
                        .attrs = {{.type = AttributeConsts::UPDATE_GUILID_ID, .text = record->guild_id},
                                  {.type = AttributeConsts::UPDATE_GUILD_NAME, .text = record->guild_name},
                                  {.type = AttributeConsts::UPDATE_GUILD_POSITION, .value = record->guild_job}}});
}

// Neither room nor an earlier membership is checked here; that is for the caller to settle first.
// The row goes in before anything is sent, since every message below is built from the member
// list.
void Guilds::join(Guild& guild, const std::string& playerId) {
    const auto session = _server.playerOf(playerId);
    guild.members.push_back(session ? memberRecordOf(*session) : awayMemberOf(guild, playerId));
    // Whatever rank the row was built with, a newcomer starts at the bottom.
    guild.members.back().guild_job = GuildRules::MEMBER;
    tellMemberUpdate(guild, guild.members.back());
    tellGuildInfo(guild);
    // Only now, because awayMemberOf has read the application. It clears his applications to other
    // guilds too, so that none of them can still take him in.
    withdrawApplications(playerId);
    if (session) sendAll(*session, guild);
    showOnMap(playerId);
}

void Guilds::withdrawApplications(const std::string& playerId) {
    for (auto& [id, guild] : _store.all()) {
        // erase_if answers how many rows it removed, so only the guilds whose list has changed
        // tell their officers.
        if (std::erase_if(guild.applies,
                          [&playerId](const GuildApplyRecord& apply) { return apply.player_id == playerId; }))
            tellApplies(guild);
    }
    tellMyApplies(playerId);
}

// The row goes first, so that every later look-up already finds the player without a guild.
// `playerId` must not refer to the string inside that row, as erasing moves or destroys it while
// the name is still needed below.
void Guilds::leave(Guild& guild, const std::string& playerId, int reason) {
    std::erase_if(guild.members, [&playerId](const GuildMemberRecord& member) { return member.player_id == playerId; });
    // One put out while away has left as much as one who goes himself.
    const auto character = _server.characters().find(playerId);
    // Written ahead of sendPlayerGuild, which sends this time to the client.
    if (character) character->number(QUIT_TIME_KEY) = _server.wholeNow();
    if (const auto session = _server.playerOf(playerId)) {
        // The guild's home is its members' own.
        World& world = _server.topic<World>();
        // Both parts are needed: the map says that he stands in a guild home, the owner that it is
        // this guild's copy. A player anywhere else stays where he is.
        if (baseData(*session).map_id == GuildHome::HOME_MAP && world.copyOwnerOf(*session) == guild.record.id)
            world.leaveCopy(*session);
        session->send(SC_QUIT_GUILD{});
        sendPlayerGuild(*session);
    }
    if (character) _server.topic<Tasks>().dropGuildLoop(*character);
    showOnMap(playerId);
    // Comes last because it may dissolve the guild; `guild` must not be used after it.
    settleDeparture(guild, playerId, reason);
}

void Guilds::settleDeparture(Guild& guild, const std::string& playerId, int reason) {
    // The last member takes the guild with him. The return matters, since the steps below would
    // work on a guild that the store has just dissolved.
    if (guild.members.empty()) {
        _store.dissolve(guild.record.id);
        return;
    }
    _server.topic<GuildWarehouses>().forget(guild, playerId);
    const SC_GUILD_MEMBER_DELETE deleted{.player_id = playerId, .reason = reason};
    tellMembers(guild, [&deleted](Session& session) { session.send(deleted); });
    // One who has gone has no vote, and an impeachment that he opened ends with him: it would otherwise pass with
    // nobody to take the master's place.
    guild.voters.erase(playerId);
    // Closing sends the guild info to every member by way of tellImpeachment, so the call below
    // would only repeat it.
    if (guild.impeachBy == playerId) return closeImpeachment(guild);
    tellGuildInfo(guild);
}

// Sets the rank without asking whether it is allowed; the callers have checked that. `member` must
// be the row inside guild.members and not a copy, or the change would be lost to later look-ups.
void Guilds::setRank(Guild& guild, GuildMemberRecord& member, int rank) {
    member.guild_job = rank;
    tellMemberUpdate(guild, member);
    if (const auto session = _server.playerOf(member.player_id)) {
        sendPlayerGuild(*session);
        sendGuildInfo(guild, *session);
        // One who no longer answers the applications sees none left, and their red dot goes out.
        const bool manages = GuildRules::mayManageApplies(rank);
        session->send(SC_GUILD_APPLY_LIST{.applies = manages ? guild.applies : std::vector<GuildApplyRecord>{}});
        _server.topic<GuildWarehouses>().rankChanged(*session, guild);
    }
    // The guild info carries the master's id and name, so a new master concerns every member. Any
    // other rank changes the info of nobody else.
    if (rank == GuildRules::MASTER)
        tellMembers(guild, [this, &guild](Session& session) { sendGuildInfo(guild, session); });
    showOnMap(member.player_id);
}

}  // namespace dev
