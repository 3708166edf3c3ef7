/*
 * Keeps the guilds in one map keyed by id text, fills it from JSON at construction and writes it
 * back whole on save. Records of protocol types travel through the file as packed messages, while
 * flags, counters and names of voters are plain JSON values. Seeding comes after loading and does
 * nothing when guilds were found. Ranking is what brings fight, member count, master fields and
 * rank up to date in the guild records, so between two calls these stay as they were. Changes
 * reach the file when save is called; creating or dissolving a guild does not write it.
 */
#include "devserver/topics/guild/GuildStore.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "devserver/server/Ranking.h"
#include "devserver/server/SavedFile.h"
#include "devserver/topics/world/FolkNames.h"
#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "schema/guild.h"

namespace dev {
namespace {

constexpr auto STORE_FILE = "guilds.store";
// Seeding indexes SAMPLE_NAMES up to this count, so it must not exceed the thirty names there.
constexpr int SAMPLE_GUILDS = 30;
constexpr std::int64_t DAY = 86400;
constexpr std::int64_t HUNDRED_MILLION = 100'000'000;
/// The sample guild whose master has been away for days, and the one that is full.
constexpr int AWAY_MASTER_GUILD = 5;
// Counted from one: seed compares it with index + 1, so 2 means the guild at index 1.
constexpr int FULL_GUILD = 2;
/// The sample guilds' members are b501, b502 and on.
constexpr int FIRST_MEMBER_ID = 500;

const char* const SAMPLE_NAMES[] = {
    "青云阁", "天剑盟", "逍遥宫",   "落霞庄", "听雨楼", "凌霄殿",   "紫竹林", "烟雨门",   "踏雪阁", "揽月台",
    "问心堂", "飞花谷", "长风镖局", "碧水寨", "九天府", "归云山庄", "寒江社", "白鹿书院", "赤焰帮", "玄武堂",
    "青龙会", "朱雀楼", "流云阁",   "星河宗", "醉仙居", "观澜阁",   "松风寺", "墨竹轩",   "金陵盟", "南山会"};
const char* const BULLETINS[] = {"每晚八点帮派首领，不见不散", "", "欢迎各路英雄加入", "活跃玩家优先，三天不上线清退",
                                 "<b>新帮</b>，一起成长"};

// The number runs on across guilds, which keeps the ids unique: number 1 gives b501. Sex is drawn
// before the record is built because both the name and the sex field need the same value.
GuildMemberRecord botMember(int number, int rank, Random& random, std::int64_t now) {
    const int avatar = random.chance(0.5) ? 1001 : 2001;
    const int sex = random.between(1, 2);
    // The time offline reaches back two days at most, short of the three days after which a master
    // may be impeached, so a random master does not qualify by chance.
    return {.player_id = fmt::format("b{}", FIRST_MEMBER_ID + number),
            .player_name = folkName(Folk::GUILD_MEMBER, number, sex),
            .player_avatar = avatar,
            .player_sex = sex,
            .player_level = random.between(30, 80),
            .player_vip_lv = random.between(0, 6),
            .player_fight = random.between(20'000, 400'000),
            .donate_contribution = random.between(0, 8000),
            .guild_job = rank,
            .online_state = random.chance(0.4) ? 1 : 0,
            .offline_time = now - random.between(60, 2 * static_cast<int>(DAY))};
}

// Packing takes a whole protocol message, so the vectors are wrapped in the message that has them
// as its list. Keys must match those read in loadWarehouse.
nlohmann::json savedWarehouse(const Guild& guild) {
    auto applies = nlohmann::json::array();
    for (const WarehouseApply& apply : guild.warehouseApplies) {
        // WarehouseApply is no protocol type: its own fields are saved by name, and its record
        // alone goes into a list message of one element.
        applies.push_back({{"player", apply.playerId},
                           {"entry", apply.entryId},
                           {"time", apply.time},
                           {"record", SavedFile::packed(SC_GUILD_WAREHOUSE_APPLY_LIST{.list = {apply.record}})}});
    }
    auto own = nlohmann::json::object();
    for (const auto& [playerId, list] : guild.ownApplies)
        own[playerId] = SavedFile::packed(SC_GUILD_WAREHOUSE_APPLY_PLAYER{.list = list});
    return {{"items", SavedFile::packed(SC_GUILD_WAREHOUSE{.list = guild.warehouse})},
            {"log", SavedFile::packed(SC_GUILD_WAREHOUSE_ASSIGN_LIST{.list = guild.warehouseLog})},
            {"applies", applies},
            {"own", own},
            {"lastId", guild.lastWarehouseId}};
}

nlohmann::json savedBoss(const GuildBossFeeding& boss) {
    return {{"tid", boss.tid}, {"exp", boss.exp}, {"day", boss.day}, {"fedToday", boss.fedToday}};
}

void loadBoss(const nlohmann::json& saved, GuildBossFeeding& boss) {
    boss.tid = saved.at("tid");
    boss.exp = saved.at("exp");
    boss.day = saved.at("day");
    boss.fedToday = saved.at("fedToday").get<std::map<std::string, std::int64_t>>();
}

// Expects a freshly made guild, since pending applications are appended to what is there. The last
// id must come back with the items, or new entries would get ids already in use.
void loadWarehouse(const nlohmann::json& saved, Guild& guild) {
    guild.warehouse = SavedFile::unpacked<SC_GUILD_WAREHOUSE>(saved.at("items")).list;
    guild.warehouseLog = SavedFile::unpacked<SC_GUILD_WAREHOUSE_ASSIGN_LIST>(saved.at("log")).list;
    guild.lastWarehouseId = saved.at("lastId");
    for (const auto& apply : saved.at("applies")) {
        const auto records = SavedFile::unpacked<SC_GUILD_WAREHOUSE_APPLY_LIST>(apply.at("record")).list;
        // The record was packed as a list of one; an empty list has no front to take, so that
        // application is dropped.
        if (records.empty()) continue;
        guild.warehouseApplies.push_back({.playerId = apply.at("player"),
                                          .entryId = apply.at("entry"),
                                          .time = apply.at("time"),
                                          .record = records.front()});
    }
    for (const auto& [playerId, list] : saved.at("own").items())
        guild.ownApplies[playerId] = SavedFile::unpacked<SC_GUILD_WAREHOUSE_APPLY_PLAYER>(list).list;
}

}  // namespace

// The pointer goes into the members vector: adding or removing a member may leave it dangling, so
// look it up again afterwards. Null when the player is no member.
Ptr<GuildMemberRecord> Guild::member(const std::string& playerId) {
    const auto found = std::ranges::find(members, playerId, &GuildMemberRecord::player_id);
    return found == members.end() ? nullptr : &*found;
}

// Finds the first member whose guild_job is 1, the value of GuildRules::MASTER; null when nobody
// holds it.
Ptr<GuildMemberRecord> Guild::master() {
    const auto found = std::ranges::find(members, 1, &GuildMemberRecord::guild_job);
    return found == members.end() ? nullptr : &*found;
}

int Guild::countOf(int rank) const {
    return static_cast<int>(std::ranges::count(members, rank, &GuildMemberRecord::guild_job));
}

int guildCap(int level, bool isMerged) {
    const auto row = conf(table::guild_config).find(level);
    if (!row) return 0;
    return row->member_num + (isMerged ? row->merge_add_num : 0);
}

GuildStore::GuildStore(std::string folder) : _folder(std::move(folder)) {
    // Guilds are gathered in a local map and moved into the store at the very end, so a missing
    // key that throws halfway leaves no partly read set behind.
    SavedFile::load(_folder, STORE_FILE, [this](const nlohmann::json& saved) {
        std::map<std::string, Guild> guilds;
        for (const auto& entry : saved.at("guilds")) {
            Guild guild;
            guild.record = SavedFile::unpacked<SC_GUILD_LIST>(entry.at("record")).guilds.at(0);
            guild.members = SavedFile::unpacked<SC_GUILD_MMEBER_LIST>(entry.at("members")).members;
            guild.applies = SavedFile::unpacked<SC_GUILD_APPLY_LIST>(entry.at("applies")).applies;
            guild.autoAccept = entry.at("autoAccept");
            guild.renameFree = entry.at("renameFree");
            guild.impeachBy = entry.at("impeachBy");
            guild.impeachEnd = entry.at("impeachEnd");
            guild.voters = entry.at("voters").get<std::set<std::string>>();
            // The warehouse and boss keys are optional: a save without them loads with the
            // defaults of Guild, whereas the keys read above must be there.
            if (entry.contains("warehouse")) loadWarehouse(entry.at("warehouse"), guild);
            if (entry.contains("boss")) loadBoss(entry.at("boss"), guild.boss);
            guilds[guild.record.id] = std::move(guild);
        }
        // Restoring the counter keeps the ids of dissolved guilds from being given out again.
        _lastId = saved.at("lastId");
        _guilds = std::move(guilds);
    });
}

void GuildStore::save() const {
    auto guilds = nlohmann::json::array();
    for (const auto& [id, guild] : _guilds) {
        // Each guild's record is wrapped in a list message of one, which the constructor undoes
        // with at(0). The map key is not written, as it is the record's own id.
        guilds.push_back({{"record", SavedFile::packed(SC_GUILD_LIST{.guilds = {guild.record}})},
                          {"members", SavedFile::packed(SC_GUILD_MMEBER_LIST{.members = guild.members})},
                          {"applies", SavedFile::packed(SC_GUILD_APPLY_LIST{.applies = guild.applies})},
                          {"autoAccept", guild.autoAccept},
                          {"renameFree", guild.renameFree},
                          {"impeachBy", guild.impeachBy},
                          {"impeachEnd", guild.impeachEnd},
                          {"voters", guild.voters},
                          {"warehouse", savedWarehouse(guild)},
                          {"boss", savedBoss(guild.boss)}});
    }
    SavedFile::save(_folder, STORE_FILE, {{"lastId", _lastId}, {"guilds", guilds}});
}

void GuildStore::seed(Random& random, std::int64_t now) {
    if (!_guilds.empty()) return;
    int botNumber = 0;
    for (int index = 0; index < SAMPLE_GUILDS; ++index) {
        // Three guilds share a level, going down: indexes 0 to 2 get 10, and index 29 gets 10 - 9
        // = 1. The max below keeps the level at 1 or more should the sample count grow.
        const int level = 10 - index / 3;
        // The reference stays valid while further guilds are added, because a std::map does not
        // move its elements.
        Guild& guild = create(SAMPLE_NAMES[index], std::max(level, 1));
        guild.record.bulletin = BULLETINS[index % std::size(BULLETINS)];
        guild.record.fund = random.between(100, 90'000);
        // The full guild takes its size from the same cap that guildCap gives for its level,
        // without the bonus for merged servers.
        const int size = index + 1 == FULL_GUILD ? guildCap(guild.record.level, false) : random.between(3, 12);
        for (int place = 0; place < size; ++place) {
            // By place: one master, one deputy, two elders, three elite and plain members from the
            // eighth on. A guild of three thus has a master, a deputy and one elder.
            const int rank = place == 0 ? 1 : place <= 1 ? 2 : place <= 3 ? 3 : place <= 6 ? 4 : 5;
            guild.members.push_back(botMember(++botNumber, rank, random, now));
        }
        // The strongest guilds lie above the hundred-million line.
        if (index < 4) guild.members.front().player_fight = HUNDRED_MILLION + random.between(1, 90'000'000);
        // Four days is past IMPEACH_AWAY_SECONDS, which is three, so this guild offers a master
        // who can be impeached. He must also be offline.
        if (index + 1 == AWAY_MASTER_GUILD) {
            guild.members.front().online_state = 0;
            guild.members.front().offline_time = now - 4 * DAY;
        }
    }
}

Ptr<Guild> GuildStore::find(const std::string& guildId) {
    return findIn(_guilds, guildId);
}

// Walks the guilds and their members one after another; there is no index by player to keep in
// step when members join or leave. Null for a player without a guild.
Ptr<Guild> GuildStore::guildOf(const std::string& playerId) {
    for (auto& [id, guild] : _guilds) {
        if (guild.member(playerId)) return &guild;
    }
    return nullptr;
}

// The counter is raised first, so from FIRST_ID = 100 the first guild is 101. The new guild has no
// members yet; the caller adds them, the master included. The name is not checked here, see
// isNameTaken.
Guild& GuildStore::create(const std::string& name, int level) {
    const std::string id = std::to_string(++_lastId);
    Guild& guild = _guilds[id];
    guild.record.id = id;
    guild.record.name = name;
    guild.record.level = level;
    return guild;
}

// Members, applications and warehouse go with the guild, and pointers to it are dead afterwards.
// An unknown id changes nothing.
void GuildStore::dissolve(const std::string& guildId) {
    _guilds.erase(guildId);
}

// Compares the exact text, so names that differ in case or spacing count as different.
bool GuildStore::isNameTaken(const std::string& name) const {
    return std::ranges::any_of(_guilds, [&name](const auto& entry) { return entry.second.record.name == name; });
}

// Recomputes the derived fields of the stored records as it goes, which is why it is not const.
// The pointers stay valid until their guild is dissolved or the map is replaced.
std::vector<Ptr<Guild>> GuildStore::ranked() {
    std::vector<Ptr<Guild>> list;
    for (auto& [id, guild] : _guilds) {
        std::int64_t fight = 0;
        for (const GuildMemberRecord& member : guild.members) fight += member.player_fight;
        guild.record.fight = fight;
        guild.record.member_num = static_cast<int>(guild.members.size());
        // Without a master the record keeps the master fields it had before.
        if (const auto master = guild.master()) {
            guild.record.master_id = master->player_id;
            guild.record.master_name = master->player_name;
            guild.record.master_level = master->player_level;
            guild.record.master_avatar = master->player_avatar;
            guild.record.master_vip_lv = master->player_vip_lv;
        }
        list.push_back(&guild);
    }
    rankHighestFirst(list, [](const Ptr<Guild>& guild) { return guild->record.fight; });
    // Ranks start at 1 and follow the sorted order, so two guilds of equal fight still get
    // different ranks.
    for (int rank = 1; const auto& guild : list) guild->record.rank = rank++;
    return list;
}

}  // namespace dev
