#include "devserver/topics/guild/GuildHome.h"

#include <algorithm>

#include "devserver/topics/guild/GuildBosses.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/World.h"
#include "schema/monster.h"

namespace dev {
namespace {

constexpr Vec2 BOSS_GROUND{920, 768};
constexpr double RANK_SECONDS = 3;
/// The share of the boss's health, in percent, below which the guild's shield may show.
constexpr int SHIELD_PROGRESS = 30;
constexpr std::int64_t BOSS_HP_A_LEVEL = 4000;
constexpr std::int64_t BOSS_ATTACK_A_LEVEL = 8;

}  // namespace

GuildHome::GuildHome(Server& server) : Topic(server) {
    server.on(this, &GuildHome::onEnterMap);
    server.on(this, &GuildHome::onLeaveMap);
    Combat& combat = server.topic<Combat>();
    combat.wounded.connect(
        {*this, [this](Actor& caster, Actor& target, std::int64_t damage) { onWounded(caster, target, damage); }});
    combat.monsterGone.connect({*this, [this](Actor& monster) { onBossKilled(monster); }});
}

std::string GuildHome::guildKey(const Guild& guild) {
    return guild.record.id;
}

void GuildHome::onEnterMap(Session& session, const CS_GUILD_ENTERMAP&) {
    const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
    if (!guild) return;
    World& world = _server.topic<World>();
    world.enterCopy(session, HOME_MAP, guildKey(*guild), world.entranceOf(HOME_MAP));
}

void GuildHome::onLeaveMap(Session& session, const CS_GUILD_LEAVEMAP&) {
    _server.topic<World>().leaveCopy(session);
}

bool GuildHome::summonBoss(Guild& guild, int tid) {
    World& world = _server.topic<World>();
    const int copy = world.copyOf(HOME_MAP, guildKey(guild));
    const auto row = conf(table::monster).find(tid);
    if (copy == 0 || !row || isBossOut(guild)) return false;
    const std::int64_t hp = BOSS_HP_A_LEVEL * std::max(1, row->level);
    Actor& boss = world.add({.mapId = HOME_MAP,
                             .copy = copy,
                             .position = BOSS_GROUND,
                             .hp = hp,
                             .maxHp = hp,
                             .attack = BOSS_ATTACK_A_LEVEL * row->level,
                             .defense = row->level,
                             .record = MapMonsterRecord{.tid = tid, .type = row->type, .is_attacked = true},
                             .home = BOSS_GROUND});
    _fights[guildKey(guild)] = {.bossId = boss.id, .tid = tid};
    tellHurtRank(guild);
    return true;
}

void GuildHome::onWounded(Actor& caster, Actor& target, std::int64_t damage) {
    const auto session = caster.session;
    if (!session) return;
    for (auto& [guildId, fight] : _fights) {
        if (fight.bossId == target.id) fight.damage[session->character->id()] += damage;
    }
}

void GuildHome::tellHurtRank(Guild& guild) {
    const auto fight = _fights.find(guildKey(guild));
    if (fight == _fights.end()) return;
    const auto boss = _server.topic<World>().find(fight->second.bossId);
    SC_GUILD_BOSS_HURT_RANK rank{.boss_tid = fight->second.tid,
                                 .max_hp = boss ? boss->maxHp : 0,
                                 .cur_hp = boss ? boss->hp : 0,
                                 .shield_progress = SHIELD_PROGRESS};
    for (const auto& [playerId, damage] : fight->second.damage) {
        const auto member = guild.member(playerId);
        rank.list.push_back({.player_id = playerId, .player_name = member ? member->player_name : "", .hurt = damage});
    }
    std::ranges::stable_sort(rank.list, std::ranges::greater{}, &GuildBossRankRecord::hurt);
    const SC_HURT_BOSS_RANK_LIST ranking{.list = rank.list};
    for (const auto& session : _server.players()) {
        if (!guild.member(session->character->id())) continue;
        session->send(rank);
        session->send(ranking);
    }
}

void GuildHome::onBossKilled(Actor& monster) {
    for (auto fight = _fights.begin(); fight != _fights.end(); ++fight) {
        if (fight->second.bossId != monster.id) continue;
        const auto guild = _server.topic<Guilds>().store().find(fight->first);
        if (guild) tellHurtRank(*guild);
        _fights.erase(fight);
        if (guild) _server.topic<GuildBosses>().bossKilled(*guild);
        return;
    }
}

void GuildHome::update(double dt) {
    _untilRanks -= dt;
    if (_untilRanks > 0) return;
    _untilRanks = RANK_SECONDS;
    for (const auto& [guildId, fight] : _fights) {
        if (const auto guild = _server.topic<Guilds>().store().find(guildId)) tellHurtRank(*guild);
    }
}

}  // namespace dev
