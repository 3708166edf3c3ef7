// What the server's own players do in guilds.
#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/guild/GuildRules.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Actor.h"
#include "devserver/topics/world/FolkNames.h"
#include "platform/base/Random.h"

namespace dev {
namespace {

/// Of the bots, this share joins a sample guild; the others are free to be invited.
constexpr double BOT_MEMBER_SHARE = 0.7;

// Being on line is asked through a function, so that the caller decides what it means;
// `letBotsApply` counts only players with a session.
bool hasOnlineOfficer(const Guild& guild, const std::function<bool(const std::string&)>& isOnline) {
    return std::ranges::any_of(guild.members, [&](const GuildMemberRecord& member) {
        return GuildRules::mayManageApplies(member.guild_job) && isOnline(member.player_id);
    });
}

}  // namespace

void Guilds::enrolBot(Actor& bot) {
    const auto record = bot.as<MapPlayerRecord>();
    // Actors without a player's record, which carries the looks a member entry is made of, are
    // passed over before any chance is drawn.
    if (!record || !_server.random().chance(BOT_MEMBER_SHARE)) return;
    const auto ranked = _store.ranked();
    std::vector<Ptr<Guild>> open;
    // The bots come with the server, before its days and merges are known: they fill a guild to its level's number.
    for (const auto& guild : ranked) {
        if (static_cast<int>(guild->members.size()) < guildCap(guild->record.level, false)) open.push_back(guild);
    }
    // With every guild full the bot stays without one; `pick` needs something to choose from.
    if (open.empty()) return;
    seatBot(*_server.random().pick(open), bot, *record);
}

// Writes the membership in both places that show it, the guild's member list and the bot's own
// record on the map, which have to agree. Room is not checked here: `enrolBot` has done so.
void Guilds::seatBot(Guild& guild, const Actor& bot, MapPlayerRecord& looks) {
    guild.members.push_back(GuildMemberRecord{.player_id = bot.id,
                                              .player_name = looks.name.value_or(""),
                                              .player_avatar = looks.avatar,
                                              .player_sex = looks.sex,
                                              .player_job = looks.job,
                                              .player_level = looks.level,
                                              .player_vip_lv = looks.vip,
                                              .player_fight = looks.fight,
                                              .guild_job = GuildRules::MEMBER,
                                              .online_state = 1});
    looks.guild_id = guild.record.id;
    looks.guild_name = guild.record.name;
    looks.guild_job = GuildRules::MEMBER;
}

// Takes ids and looks everything up anew, so it holds even if the guild has gone or filled up, or
// the player has joined another or withdrawn, since he applied. In each such case nothing happens.
void Guilds::acceptByBotMaster(const std::string& guildId, const std::string& playerId) {
    const auto guild = _store.find(guildId);
    if (!guild || _store.guildOf(playerId) || !hasRoom(*guild)) return;
    const bool applied =
        std::ranges::find(guild->applies, playerId, &GuildApplyRecord::player_id) != guild->applies.end();
    if (applied) join(*guild, playerId);
}

void Guilds::letBotsApply() {
    for (auto& [id, guild] : _store.all()) {
        // Applications come only where someone is there to answer them.
        if (!hasOnlineOfficer(guild, [this](const std::string& player) { return bool(_server.playerOf(player)); }))
            continue;
        // Each call adds at most one application per guild and stops at five waiting: a guild with
        // four gets a fifth, then none until one is dealt with.
        if (guild.applies.size() >= 5) continue;
        GuildApplyRecord apply = wandererApplication(_server.random().between(26, 70));
        apply.vip_level = _server.random().between(0, 5);
        addApplication(guild, std::move(apply));
    }
}

GuildApplyRecord Guilds::wandererApplication(int level) {
    // The counter makes each id new: v1, v2 and so on. The leading letter also keeps these
    // applicants apart from the members that `letBotsComeAndGo` picks by their `b`.
    const int number = ++_lastApplicant;
    return {.player_id = fmt::format("v{}", number),
            .player_name = folkName(Folk::WANDERER, number, 1 + number % 2),
            .player_fight = Players::fightAtLevel(level),
            .player_level = level,
            .apply_time = _server.wholeNow()};
}

void Guilds::letBotsComeAndGo() {
    for (auto& [id, guild] : _store.all()) {
        // Guilds with no member connected are skipped, as nobody would see the change.
        const bool watched = std::ranges::any_of(guild.members, [this](const GuildMemberRecord& member) {
            return bool(_server.playerOf(member.player_id));
        });
        if (!watched) continue;
        std::vector<Ptr<GuildMemberRecord>> bots;
        for (GuildMemberRecord& member : guild.members) {
            // The pointers lead into `guild.members` itself, so the list must not grow or shrink
            // until the chosen one has been changed.
            if (member.player_id.starts_with('b')) bots.push_back(&member);
        }
        if (bots.empty()) continue;
        GuildMemberRecord& bot = *_server.random().pick(bots);
        // The master who is long away stays away.
        if (bot.guild_job == GuildRules::MASTER && bot.online_state == 0) continue;
        // One member per guild changes sides in each call. The time is noted only on leaving, so a
        // return keeps the last absence's time.
        bot.online_state = bot.online_state == 1 ? 0 : 1;
        if (bot.online_state == 0) bot.offline_time = _server.wholeNow();
        tellMemberUpdate(guild, bot);
    }
}

}  // namespace dev
