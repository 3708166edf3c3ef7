// The game master's guild commands.
#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/guild/GuildRules.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/FolkNames.h"

namespace dev {
namespace {

constexpr std::int64_t DAY_SECONDS = 86400;
constexpr int DEMO_LEVEL = 3;
constexpr int DEMO_MEMBERS = 6;
constexpr int DEMO_APPLICANTS = 3;
constexpr int DEMO_APPLICANT_LEVEL = 35;
constexpr int GM_APPLICANT_LEVEL = 40;
/// Names of the world for the guilds that the GM founds, apart from the sample guilds' names.
constexpr const char* DEMO_NAMES[] = {"清风寨", "明月楼", "云梦泽", "剑心阁", "栖凤台", "望江楼", "沧浪亭", "铁衣营"};
// What the console says instead of that a command was carried out.
constexpr const char* NO_GUILD = "你还没有帮派";
constexpr const char* NO_SUCH_SAMPLE = "没有第{}个示例帮派";

/// The first name of the world that no guild bears, or the founder's own once all are taken.
std::string demoGuildName(const GuildStore& store, const std::string& founder) {
    for (const char* name : DEMO_NAMES)
        if (!store.isNameTaken(name)) return name;
    return fmt::format("{}的帮派", founder);
}

/// The number of the place-th member of a guild that the GM founds, so that two such guilds have no name in common:
/// each name of the world has its members, and a guild named after its founder takes those of the first.
int demoMemberNumber(const std::string& guildName, int place) {
    const auto named = std::ranges::find(DEMO_NAMES, guildName);
    const auto slot = named == std::end(DEMO_NAMES) ? 0 : named - std::begin(DEMO_NAMES);
    return static_cast<int>(slot) * DEMO_MEMBERS + place;
}

/// The member who takes the seat of a master gone: the highest rank, the earliest member of it.
GuildMemberRecord& successorIn(Guild& guild) {
    return *std::ranges::min_element(guild.members, {}, &GuildMemberRecord::guild_job);
}

}  // namespace

void Guilds::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    // The player's guild; a command on none is refused.
    const auto own = [this](Session& session) {
        const auto guild = _store.guildOf(session.character->id());
        if (!guild) _server.topic<Gm>().refuse(NO_GUILD);
        return guild;
    };
    // The fifth sample guild's master has long been away.
    gm.add("帮派", "加入第n个示例帮派（第5个的帮主久未上线），职位r（1帮主到5帮众）", "guildjoin 5 3",
           [this](Session& session, const Gm::Arguments& arguments) {
               joinSampleGuild(session, arguments.get(0, 1), arguments.get(1, GuildRules::MEMBER));
           });
    gm.add("帮派", "设置帮派等级", "guildlevel 3", [this, own](Session& session, const Gm::Arguments& arguments) {
        if (const auto guild = own(session)) {
            guild->record.level = std::clamp(arguments.get(0, 1), 1, 10);
            refreshAfterGm(session, *guild);
        }
    });
    gm.add("帮派", "设置帮派资金", "guildfund 5000", [this, own](Session& session, const Gm::Arguments& arguments) {
        if (const auto guild = own(session)) {
            guild->record.fund = arguments.get(0, 0);
            refreshAfterGm(session, *guild);
        }
    });
    gm.add("帮派", "获得帮派令牌", "guildtoken 20", [this](Session& session, const Gm::Arguments& arguments) {
        _server.topic<Bag>().give(session, GUILD_TOKEN_TID, std::max(1, arguments.get(0, 20)));
    });
    gm.addToAll("guildtoken 20");
    gm.add("帮派", "增加n个申请者", "guildapply 3", [this, own](Session& session, const Gm::Arguments& arguments) {
        const auto guild = own(session);
        if (!guild) return;
        for (int count = 0; count < arguments.get(0, 3); ++count)
            addApplication(*guild, wandererApplication(GM_APPLICANT_LEVEL));
    });
    gm.add("帮派", "帮主离线n天", "guildaway 4", [this, own](Session& session, const Gm::Arguments& arguments) {
        const auto guild = own(session);
        if (!guild || !guild->master()) return;
        guild->master()->online_state = 0;
        guild->master()->offline_time = _server.wholeNow() - arguments.get(0, 4) * DAY_SECONDS;
        tellMemberUpdate(*guild, *guild->master());
        refreshAfterGm(session, *guild);
    });
    gm.add("帮派", "下次改名免费", "guildfree", [own](Session& session, const Gm::Arguments&) {
        if (const auto guild = own(session)) guild->renameFree = true;
    });
    gm.add("帮派", "成为三级帮派的帮主，带成员与申请者", "guildmaster",
           [this](Session& session, const Gm::Arguments&) { foundDemoGuild(session); });
    gm.addToAll("guildmaster");
}

void Guilds::refreshAfterGm(Session& session, Guild& guild) {
    sendAll(session, guild);
    sendGuildInfo(guild, session);
    showOnMap(session.character->id());
}

void Guilds::leaveForGm(const std::string& playerId, const Guild* staying) {
    const auto earlier = _store.guildOf(playerId);
    if (!earlier || earlier.get() == staying) return;
    Guild& guild = *earlier;
    const bool wasMaster = rankOf(playerId) == GuildRules::MASTER;
    std::erase_if(guild.members, [&playerId](const auto& member) { return member.player_id == playerId; });
    if (wasMaster && !guild.members.empty()) setRank(guild, successorIn(guild), GuildRules::MASTER);
    settleDeparture(guild, playerId, GuildRules::LEFT);
}

void Guilds::joinSampleGuild(Session& session, int number, int rank) {
    const auto found = _store.find(std::to_string(GuildStore::FIRST_ID + number));
    if (!found) return _server.topic<Gm>().refuse(fmt::format(NO_SUCH_SAMPLE, number));
    Guild& guild = *found;
    const std::string& self = session.character->id();
    leaveForGm(self, &guild);
    if (!guild.member(self)) guild.members.push_back(memberRecordOf(session));
    withdrawApplications(self);
    rank = std::clamp(rank, 1, GuildRules::MEMBER);
    if (rank == GuildRules::MASTER) {
        if (const auto master = guild.master()) master->guild_job = GuildRules::MEMBER;
    }
    guild.member(self)->guild_job = rank;
    refreshAfterGm(session, guild);
}

void Guilds::foundDemoGuild(Session& session) {
    const std::string& self = session.character->id();
    leaveForGm(self);
    Guild& guild = _store.create(demoGuildName(_store, baseData(session).name), DEMO_LEVEL);
    guild.members.push_back(memberRecordOf(session));
    guild.members.back().guild_job = GuildRules::MASTER;
    withdrawApplications(self);
    for (int place = 1; place <= DEMO_MEMBERS; ++place) {
        guild.members.push_back(
            {.player_id = fmt::format("b9{}{}", self, place),
             .player_name = folkName(Folk::DEMO_MEMBER, demoMemberNumber(guild.record.name, place), 1),
             .player_avatar = 1001,
             .player_level = 30 + place,
             .player_fight = Players::fightAtLevel(30 + place),
             .guild_job = place == 1 ? GuildRules::DEPUTY : GuildRules::MEMBER,
             .online_state = place % 2,
             .offline_time = _server.wholeNow() - 3600 * place});
    }
    // Applications that wait for the new master.
    for (int count = 0; count < DEMO_APPLICANTS; ++count)
        guild.applies.push_back(wandererApplication(DEMO_APPLICANT_LEVEL));
    refreshAfterGm(session, guild);
}

}  // namespace dev
