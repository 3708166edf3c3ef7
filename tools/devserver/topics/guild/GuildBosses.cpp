#include "devserver/topics/guild/GuildBosses.h"

#include <algorithm>

#include "core/utils/Time.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Gm.h"
#include "schema/guild_boss_config.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

enum SummonResult { NOT_OFFICER = 1, OUTSIDE_ACTIVITY = 5, NOT_ON_HOME = 6 };
constexpr int OFFICER_RANK = 2;

/// The stage after this one; none at the top.
Ptr<const GuildBossRow> nextStage(int tid) {
    const auto& rows = conf(table::guild_boss_config);
    const auto row = rows.find(tid);
    if (!row) return nullptr;
    const int position = rows.positionOf(*row);
    return position < static_cast<int>(rows.size()) ? &rows.rows()[static_cast<std::size_t>(position)] : nullptr;
}

/// The feeding that completes a stage: 0 at the top, where no stage follows that is fed.
std::int64_t maxExpOf(int tid) {
    const auto row = conf(table::guild_boss_config).find(tid);
    return row ? row->exp : 0;
}

}  // namespace

GuildBosses::GuildBosses(Server& server) : Topic(server) {
    server.on(this, &GuildBosses::onPanel);
    server.on(this, &GuildBosses::onFeed);
    server.on(this, &GuildBosses::onSummon);
    addGmCommands();
}

void GuildBosses::onEntry(Session& session) {
    const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
    if (!guild) return;
    session.send(panelOf(*guild));
    session.send(feedRankingOf(*guild));
}

GuildBosses::Boss& GuildBosses::bossOf(Guild& guild) {
    Boss& boss = _bosses[guild.record.id];
    const std::int64_t today = Time::getZeroTime(_server.wholeNow());
    if (boss.day != today) {
        boss.day = today;
        boss.fedToday.clear();
    }
    return boss;
}

SC_GUILD_BOSS_PANEL GuildBosses::panelOf(Guild& guild) {
    const Boss& boss = bossOf(guild);
    const auto next = nextStage(boss.tid);
    return {.cur_exp = boss.exp,
            .max_exp = maxExpOf(boss.tid),
            .cur_boss_tid = boss.tid,
            .next_boss_tid = next ? next->id : 0};
}

SC_FEED_BOSS_RANK_LIST GuildBosses::feedRankingOf(Guild& guild) {
    SC_FEED_BOSS_RANK_LIST ranking;
    for (const auto& [playerId, fed] : bossOf(guild).fedToday) {
        const auto member = guild.member(playerId);
        ranking.list.push_back({.player_id = playerId, .player_name = member ? member->player_name : "", .value = fed});
    }
    std::ranges::stable_sort(ranking.list, std::ranges::greater{}, &GuildBossRankRecord::value);
    return ranking;
}

void GuildBosses::tellMembers(Guild& guild) {
    const SC_GUILD_BOSS_PANEL panel = panelOf(guild);
    const SC_FEED_BOSS_RANK_LIST ranking = feedRankingOf(guild);
    for (const auto& session : _server.players()) {
        if (!guild.member(session->character->id())) continue;
        session->send(panel);
        session->send(ranking);
    }
}

void GuildBosses::onPanel(Session& session, const CS_GUILD_BOSS_PANEL&) {
    onEntry(session);
}

void GuildBosses::onFeed(Session& session, const CS_GUILD_BOSS_FEED&) {
    const std::string& self = session.character->id();
    const auto guild = _server.topic<Guilds>().store().guildOf(self);
    if (!guild) return session.send(SC_GUILD_BOSS_FEED{});
    Boss& boss = bossOf(*guild);
    const std::int64_t needed = maxExpOf(boss.tid);
    if (needed == 0 || !_server.topic<Bag>().take(session, BOSS_FOOD_TID, 1)) return session.send(SC_GUILD_BOSS_FEED{});
    boss.exp += FEED_EXP;
    boss.fedToday[self] += FEED_EXP;
    if (boss.exp >= needed) {
        const auto next = nextStage(boss.tid);
        boss.tid = next ? next->id : boss.tid;
        boss.exp = maxExpOf(boss.tid) == 0 ? 0 : boss.exp - needed;
    }
    // The panel goes first, so that the answer finds the stage it raised.
    tellMembers(*guild);
    session.send(SC_GUILD_BOSS_FEED{.exp = FEED_EXP, .total = boss.fedToday[self]});
}

void GuildBosses::onSummon(Session& session, const CS_GUILD_BOSS_SUMMON&) {
    const std::string& self = session.character->id();
    const auto guild = _server.topic<Guilds>().store().guildOf(self);
    const auto member = guild ? guild->member(self) : nullptr;
    const auto answer = [&session](int code) { session.send(SC_GUILD_BOSS_SUMMON{.code = code}); };
    if (!member || member->guild_job > OFFICER_RANK) return answer(NOT_OFFICER);
    if (_server.topic<Hall>().stateOf(PlayHallDefine::ActivityIdList::GuildBoss) !=
        PlayHallDefine::ActivityNoticeState::Start)
        return answer(OUTSIDE_ACTIVITY);
    // The boss comes only onto the guild's home map.
    answer(NOT_ON_HOME);
}

void GuildBosses::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("帮派", "获得神兽口粮", "bossfood 20", [this](Session& session, const Gm::Arguments& arguments) {
        _server.topic<Bag>().give(session, BOSS_FOOD_TID, std::max(1, arguments.get(0, 20)));
    });
    gm.addToAll("bossfood 20");
    gm.add("帮派", "设置帮派神兽的阶（1到5）", "bossstage 3", [this](Session& session, const Gm::Arguments& arguments) {
        const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
        if (!guild) return;
        const auto& rows = conf(table::guild_boss_config);
        const int position = std::clamp(arguments.get(0, 1), 1, static_cast<int>(rows.size()));
        Boss& boss = bossOf(*guild);
        boss.tid = rows.rows()[static_cast<std::size_t>(position - 1)].id;
        boss.exp = 0;
        tellMembers(*guild);
    });
}

}  // namespace dev
