// What the server's own players do in guilds, and the game master's guild commands.
#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/guild/GuildRules.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Actor.h"
#include "platform/base/Random.h"

namespace dev {
namespace {

constexpr std::int64_t DAY_SECONDS = 86400;
/// Of the bots, this share joins a sample guild; the others are free to be invited.
constexpr double BOT_MEMBER_SHARE = 0.7;
constexpr int DEMO_LEVEL = 3;
constexpr int DEMO_MEMBERS = 6;

bool hasOnlineOfficer(const Guild& guild, const std::function<bool(const std::string&)>& isOnline) {
    return std::ranges::any_of(guild.members, [&](const GuildMemberRecord& member) {
        return GuildRules::mayManageApplies(member.guild_job) && isOnline(member.player_id);
    });
}

}  // namespace

void Guilds::enrolBot(Actor& bot) {
    const auto record = bot.as<MapPlayerRecord>();
    if (!record || !_server.random().chance(BOT_MEMBER_SHARE)) return;
    const auto ranked = _store.ranked();
    std::vector<Ptr<Guild>> open;
    for (const auto& guild : ranked) {
        if (hasRoom(*guild)) open.push_back(guild);
    }
    if (open.empty()) return;
    seatBot(*_server.random().pick(open), bot, *record);
}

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

void Guilds::acceptByBotMaster(const std::string& guildId, const std::string& playerId) {
    const auto guild = _store.find(guildId);
    if (!guild || _store.guildOf(playerId) || !hasRoom(*guild)) return;
    const bool applied =
        std::ranges::find(guild->applies, playerId, &GuildApplyRecord::player_id) != guild->applies.end();
    if (applied) join(*guild, playerId);
}

void Guilds::letBotsApply() {
    for (auto& [id, guild] : _store.all()) {
        if (!hasOnlineOfficer(guild, [this](const std::string& player) { return bool(_server.playerOf(player)); }))
            continue;
        if (guild.applies.size() >= 5) continue;
        const int number = ++_lastApplicant;
        addApplication(guild, {.player_id = fmt::format("v{}", number),
                               .player_name = fmt::format("散人{}", number),
                               .player_fight = _server.random().between(10'000, 200'000),
                               .player_level = _server.random().between(26, 70),
                               .apply_time = _server.wholeNow(),
                               .vip_level = _server.random().between(0, 5)});
    }
}

void Guilds::letBotsComeAndGo() {
    for (auto& [id, guild] : _store.all()) {
        const bool watched = std::ranges::any_of(guild.members, [this](const GuildMemberRecord& member) {
            return bool(_server.playerOf(member.player_id));
        });
        if (!watched) continue;
        std::vector<Ptr<GuildMemberRecord>> bots;
        for (GuildMemberRecord& member : guild.members) {
            if (member.player_id.starts_with('b')) bots.push_back(&member);
        }
        if (bots.empty()) continue;
        GuildMemberRecord& bot = *_server.random().pick(bots);
        // The master who is long away stays away.
        if (bot.guild_job == GuildRules::MASTER && bot.online_state == 0) continue;
        bot.online_state = bot.online_state == 1 ? 0 : 1;
        if (bot.online_state == 0) bot.offline_time = _server.wholeNow();
        tellMemberUpdate(guild, bot);
    }
}

void Guilds::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    const auto own = [this](Session& session) { return _store.guildOf(session.character->id()); };
    const auto refresh = [this](Session& session, Guild& guild) {
        sendAll(session, guild);
        sendGuildInfo(guild, session);
        showOnMap(session.character->id());
    };
    // The fifth sample guild's master has long been away.
    gm.add("帮派", "加入第n个示例帮派（第5个的帮主久未上线），职位r（1帮主到5帮众）", "guildjoin 5 3",
           [this, refresh](Session& session, const Gm::Arguments& arguments) {
               const auto found = _store.find(std::to_string(GuildStore::FIRST_ID + arguments.get(0, 1)));
               if (!found) return;
               Guild& guild = *found;
               const std::string& self = session.character->id();
               if (const auto earlier = _store.guildOf(self); earlier && earlier.get() != &guild) {
                   std::erase_if(earlier->members, [&self](const auto& member) { return member.player_id == self; });
               }
               if (!guild.member(self)) guild.members.push_back(memberRecordOf(session));
               const int rank = std::clamp(arguments.get(1, GuildRules::MEMBER), 1, GuildRules::MEMBER);
               if (rank == GuildRules::MASTER) {
                   if (const auto master = guild.master()) master->guild_job = GuildRules::MEMBER;
               }
               guild.member(self)->guild_job = rank;
               refresh(session, guild);
           });
    gm.add("帮派", "设置帮派等级", "guildlevel 3", [own, refresh](Session& session, const Gm::Arguments& arguments) {
        if (const auto guild = own(session)) {
            guild->record.level = std::clamp(arguments.get(0, 1), 1, 10);
            refresh(session, *guild);
        }
    });
    gm.add("帮派", "设置帮派资金", "guildfund 5000", [own, refresh](Session& session, const Gm::Arguments& arguments) {
        if (const auto guild = own(session)) {
            guild->record.fund = arguments.get(0, 0);
            refresh(session, *guild);
        }
    });
    gm.add("帮派", "获得帮派令牌", "guildtoken 20", [this](Session& session, const Gm::Arguments& arguments) {
        _server.topic<Bag>().give(session, GUILD_TOKEN_TID, std::max(1, arguments.get(0, 20)));
    });
    gm.addToAll("guildtoken 20");
    gm.add("帮派", "增加n个申请者", "guildapply 3", [this, own](Session& session, const Gm::Arguments& arguments) {
        const auto guild = own(session);
        if (!guild) return;
        for (int count = 0; count < arguments.get(0, 3); ++count) {
            const int number = ++_lastApplicant;
            addApplication(*guild, {.player_id = fmt::format("v{}", number),
                                    .player_name = fmt::format("散人{}", number),
                                    .player_fight = 50'000,
                                    .player_level = 40,
                                    .apply_time = _server.wholeNow()});
        }
    });
    gm.add("帮派", "帮主离线n天", "guildaway 4",
           [this, own, refresh](Session& session, const Gm::Arguments& arguments) {
               const auto guild = own(session);
               if (!guild || !guild->master()) return;
               guild->master()->online_state = 0;
               guild->master()->offline_time = _server.wholeNow() - arguments.get(0, 4) * DAY_SECONDS;
               tellMemberUpdate(*guild, *guild->master());
               refresh(session, *guild);
           });
    gm.add("帮派", "下次改名免费", "guildfree", [own](Session& session, const Gm::Arguments&) {
        if (const auto guild = own(session)) guild->renameFree = true;
    });
    gm.add("帮派", "成为三级帮派的帮主，带成员与申请者", "guildmaster",
           [this, refresh](Session& session, const Gm::Arguments&) {
               const std::string& self = session.character->id();
               if (const auto earlier = _store.guildOf(self)) {
                   std::erase_if(earlier->members, [&self](const auto& member) { return member.player_id == self; });
               }
               Guild& guild = _store.create(fmt::format("{}的帮派", baseData(session).name), DEMO_LEVEL);
               guild.members.push_back(memberRecordOf(session));
               guild.members.back().guild_job = GuildRules::MASTER;
               for (int place = 1; place <= DEMO_MEMBERS; ++place) {
                   guild.members.push_back({.player_id = fmt::format("b9{}{}", self, place),
                                            .player_name = fmt::format("帮众{}", place),
                                            .player_avatar = 1001,
                                            .player_level = 30 + place,
                                            .player_fight = 20'000 * place,
                                            .guild_job = place == 1 ? GuildRules::DEPUTY : GuildRules::MEMBER,
                                            .online_state = place % 2,
                                            .offline_time = _server.wholeNow() - 3600 * place});
               }
               for (int count = 0; count < 3; ++count) {
                   const int number = ++_lastApplicant;
                   guild.applies.push_back({.player_id = fmt::format("v{}", number),
                                            .player_name = fmt::format("散人{}", number),
                                            .player_fight = 30'000,
                                            .player_level = 35,
                                            .apply_time = _server.wholeNow()});
               }
               refresh(session, guild);
           });
    gm.addToAll("guildmaster");
}

}  // namespace dev
