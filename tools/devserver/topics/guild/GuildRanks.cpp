// The ranks of a guild and what its master and officers do.
#include <algorithm>

#include "core/managers/SystemParam.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/guild/GuildRules.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "params/guild.h"
#include "platform/base/Utf8.h"
#include "schema/guild.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

// How long an impeachment is given: one opened at second 1000 gets the end time 87400.
constexpr std::int64_t IMPEACH_SECONDS = 24 * 3600;
// The guild level from which the notice may be changed and a paid rename made.
constexpr int EDIT_LEVEL = 3;
constexpr std::size_t BULLETIN_MOST = 60;
constexpr std::size_t NAME_MOST = 6;
// These numbers and those of RenameResult are sent to the client as they stand, so changing one
// changes what the client reads.
enum NoticeResult { NOTICE_DONE = 0, NOTICE_FORBIDDEN = 1, NOTICE_LONG = 2, NOTICE_LEVEL = 3 };
enum RenameResult {
    RENAMED = 0,
    RENAME_TAKEN = 1,
    RENAME_NO_RIGHT = 2,
    RENAME_NO_GOLD = 3,
    RENAME_LEVEL = 4,
    RENAME_SAME = 5,
    RENAME_LONG = 6,
    RENAME_FORBIDDEN = 7,
    RENAME_SHORT = 8
};

}  // namespace

// The count is kept on the character and goes back to 0 on the first call of a new day, so asking
// for the number may also write it. A level without a row allows no kicks. The count follows the
// player into another guild: after 5 kicks, a limit of 3 would give -2, which max turns into 0.
int Guilds::kicksLeft(Session& session, const Guild& guild) {
    Character& self = *session.character;
    if (_server.topic<Days>().isNewDay(self, "guildKickDay")) self.number("guildKicks") = 0;
    const auto row = conf(table::guild_config).find(guild.record.level);
    const int limit = row ? row->kick_num : 0;
    return std::max(0, limit - static_cast<int>(self.number("guildKicks")));
}

void Guilds::onManageJob(Session& session, const CS_MANAGE_JOB& request) {
    const auto guild = _store.guildOf(session.character->id());
    if (!guild) return;
    const auto target = guild->member(request.player_id);
    if (!target) return;
    // Holders of the new rank are counted before the change, so the cap is compared with those
    // already there. MASTER can't be given here, as mayAppoint wants a new rank below the
    // sender's; only `onDemise` and a passed impeachment hand it on.
    if (!GuildRules::mayAppoint(rankOf(session.character->id()), target->guild_job, request.job,
                                guild->countOf(request.job)))
        return;
    setRank(*guild, *target, request.job);
}

void Guilds::onKick(Session& session, const CS_KICK_MEMBER& request) {
    const auto guild = _store.guildOf(session.character->id());
    if (!guild) return;
    bool kicked = false;
    for (const std::string& playerId : request.player_ids) {
        const auto target = guild->member(playerId);
        if (!target) continue;
        // Asked again for every name, because each kick uses up one of the allowance. With 2 left
        // and 3 names, the third is refused. A name that comes twice is skipped the second time,
        // as its row is gone.
        if (!GuildRules::mayKick(rankOf(session.character->id()), target->guild_job, kicksLeft(session, *guild)))
            continue;
        ++session.character->number("guildKicks");
        // The sender outranks each one he kicks and so stays a member himself. The guild therefore
        // can't become empty here, and `guild` remains usable for the next name.
        leave(*guild, playerId, GuildRules::KICKED);
        kicked = true;
    }
    if (!kicked) return;
    const int left = kicksLeft(session, *guild);
    session.send(SC_GUILD_KICK_MAX{.reach_max = left == 0 ? 1 : 0, .left_num = left});
}

void Guilds::onDemise(Session& session, const CS_MASTER_DEMISE& request) {
    const std::string& self = session.character->id();
    const auto guild = _store.guildOf(self);
    if (!guild || !GuildRules::isMasterAlone(rankOf(self)) || request.player_id == self) return;
    const auto target = guild->member(request.player_id);
    if (!target) return;
    // The new master is set before the old one steps down, so the guild is at no moment without
    // one. For that short while two rows hold the rank.
    setRank(*guild, *target, GuildRules::MASTER);
    setRank(*guild, *guild->member(self), GuildRules::MEMBER);
    session.send(SC_MASTER_DEMISE{.result = 0});
}

void Guilds::onQuit(Session& session, const CS_QUIT_GUILD&) {
    const std::string& self = session.character->id();
    const auto guild = _store.guildOf(self);
    if (!guild) return;
    // A master with others in the guild has to hand it over first. Alone he may go, and the guild
    // is dissolved with him.
    if (rankOf(self) == GuildRules::MASTER && guild->members.size() > 1) return;
    leave(*guild, self, GuildRules::LEFT);
}

void Guilds::onImpeach(Session& session, const CS_GUILD_IMPEACH&) {
    const std::string& self = session.character->id();
    const auto guild = _store.guildOf(self);
    if (!guild) return;
    const auto master = guild->master();
    const GuildRules::ImpeachCase request{
        .senderRank = rankOf(self),
        .masterOnline = master && master->online_state == 1,
        .masterAwaySeconds = master ? _server.wholeNow() - master->offline_time : GuildRules::IMPEACH_AWAY_SECONDS,
        .boundGold = baseData(session).bind_gold,
        .isOpen = guild->impeachBy != "0"};
    if (!GuildRules::mayImpeach(request)) return session.send(SC_GUILD_IMPEACH{.result = 1});
    // mayImpeach has already compared the bound gold with the cost, so the result of the payment
    // is not looked at.
    _server.topic<Purse>().spend(session, AttributeConsts::UPDATE_BIND_GOLD, GuildRules::IMPEACH_COST);
    guild->impeachBy = self;
    guild->impeachEnd = _server.wholeNow() + IMPEACH_SECONDS;
    // The one who opens it has voted by doing so, and the votes of an earlier impeachment are
    // dropped.
    guild->voters = {self};
    session.send(SC_GUILD_IMPEACH{.result = 0});
    tellImpeachment(*guild);
}

void Guilds::onImpeachAgree(Session& session, const CS_GUILD_IMPEACH_AGREE&) {
    const std::string& self = session.character->id();
    const auto guild = _store.guildOf(self);
    if (!guild || !GuildRules::mayVote(rankOf(self), guild->impeachBy != "0", guild->voters.contains(self))) return;
    guild->voters.insert(self);
    session.send(SC_GUILD_IMPEACH_AGREE{.result = 0});
    // Half of all members, the master included, rounded up: 3 of 5, or 2 of 4. The initiator's
    // vote is among them, so in a guild of 5 two more are enough.
    const std::size_t needed = (guild->members.size() + 1) / 2;
    if (guild->voters.size() < needed) return tellImpeachment(*guild);
    const auto initiator = guild->member(guild->impeachBy);
    // Looked up before any rank changes, so that the master is not put down when nobody can take
    // his place.
    if (!initiator) return closeImpeachment(*guild);
    if (const auto master = guild->master()) setRank(*guild, *master, GuildRules::MEMBER);
    setRank(*guild, *initiator, GuildRules::MASTER);
    closeImpeachment(*guild);
}

void Guilds::onImpeachInfo(Session& session, const CS_GUILD_IMPEACH_INFO&) {
    const auto guild = _store.guildOf(session.character->id());
    if (!guild) return;
    // Must stay the same sum as in `onImpeachAgree`, or the client would show another goal than
    // the one that decides.
    const int needed = static_cast<int>((guild->members.size() + 1) / 2);
    session.send(SC_GUILD_IMPEACH_INFO{
        .responded = static_cast<int>(guild->voters.size()), .total = needed, .end_time = guild->impeachEnd});
}

// Resets the guild before telling anyone, since the messages are built from these fields. The id
// "0" is what the rest of the code takes for no open impeachment.
void Guilds::closeImpeachment(Guild& guild) {
    guild.impeachBy = "0";
    guild.impeachEnd = 0;
    guild.voters.clear();
    tellImpeachment(guild);
}

void Guilds::onNotice(Session& session, const CS_CHANGE_GUILD_NOTICE& request) {
    const auto guild = _store.guildOf(session.character->id());
    if (!guild || !GuildRules::isMasterAlone(rankOf(session.character->id()))) return;
    if (guild->record.level < EDIT_LEVEL) return session.send(SC_CHANGE_GUILD_NOTICE{.result = NOTICE_LEVEL});
    if (Utf8::length(request.bulletin) > BULLETIN_MOST)
        return session.send(SC_CHANGE_GUILD_NOTICE{.result = NOTICE_LONG});
    if (isForbidden(request.bulletin)) return session.send(SC_CHANGE_GUILD_NOTICE{.result = NOTICE_FORBIDDEN});
    guild->record.bulletin = request.bulletin;
    session.send(SC_CHANGE_GUILD_NOTICE{.result = NOTICE_DONE});
    tellGuildInfo(*guild);
}

// All checks on the name come before the payment, so a refused name costs nothing.
void Guilds::onRename(Session& session, const CS_RENAME& request) {
    const auto answer = [&session](int result) { session.send(SC_RENAME{.result = result}); };
    const auto guild = _store.guildOf(session.character->id());
    if (!guild || !GuildRules::isMasterAlone(rankOf(session.character->id()))) return answer(RENAME_NO_RIGHT);
    if (Utf8::isBlankText(request.name)) return answer(RENAME_SHORT);
    if (Utf8::length(request.name) > NAME_MOST) return answer(RENAME_LONG);
    // Stands ahead of the check for taken names, so that a master who enters his guild's present
    // name hears that it is the same, not that it is taken.
    if (request.name == guild->record.name) return answer(RENAME_SAME);
    if (_store.isNameTaken(request.name)) return answer(RENAME_TAKEN);
    if (isForbiddenName(request.name)) return answer(RENAME_FORBIDDEN);
    // A free rename skips the level as well as the price, and is used up below once the name is
    // accepted.
    if (!guild->renameFree) {
        if (guild->record.level < EDIT_LEVEL) return answer(RENAME_LEVEL);
        if (!_server.topic<Purse>().spend(session, AttributeConsts::UPDATE_GOLD,
                                          ConfigManager::getSystemParam(param::GuildRenameGold)))
            return answer(RENAME_NO_GOLD);
    }
    guild->renameFree = false;
    guild->record.name = request.name;
    answer(RENAMED);
    tellGuildInfo(*guild);
    // The name is also shown on each member's actor, so all of them are refreshed on their maps
    // and with their friends.
    for (const GuildMemberRecord& member : guild->members) showOnMap(member.player_id);
}

void Guilds::onNameInfo(Session& session, const CS_CHANGE_NAME_INFO&) {
    const auto guild = _store.guildOf(session.character->id());
    session.send(SC_CHANGE_NAME_INFO{.cost = ConfigManager::getSystemParam(param::GuildRenameGold),
                                     .is_free = guild && guild->renameFree ? 1 : 0});
}

void Guilds::onAward(Session& session, const CS_GUILD_AWARD&) {
    const auto guild = _store.guildOf(session.character->id());
    Character& self = *session.character;
    // The guild is tested first, so the day's welfare is not asked about for one who has no guild.
    // sendPlayerGuild reads the same key to report whether it was taken.
    if (!guild || !_server.topic<Days>().isNewDay(self, WELFARE_DAY_KEY)) return;
    if (const auto row = conf(table::guild_config).find(guild->record.level))
        _server.topic<Bag>().giveAward(session, row->award_id, BagDefine::SourceType::GM);
    session.send(SC_GUILD_AWARD{.welfare = 1});
}

}  // namespace dev
