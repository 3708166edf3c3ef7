/*
 * Runs the guild boss's day: feeding raises its stage, a summon sends it out through `GuildHome`,
 * and `bossKilled` or `bossEscaped` closes the fight. The day's summon state lives in `_bosses`,
 * reached through `bossOf`, while stage and feeding belong to the guild, reached through
 * `feedingOf`; both accessors start the new day by themselves when first called on it. A normal
 * summon comes from an officer or, after a wait, from `update`; the super summon of the next
 * stage's boss opens only once the normal fight is over. Changes of summon state are followed by
 * `tellStates` and `tellMembers`, so that clients keep up.
 */
#include "devserver/topics/guild/GuildBosses.h"

#include <algorithm>

#include "core/utils/Time.h"
#include "devserver/server/Ranking.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/chat/Chat.h"
#include "devserver/topics/guild/GuildHome.h"
#include "devserver/topics/guild/GuildStore.h"
#include "devserver/topics/guild/GuildWarehouses.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "schema/award.h"
#include "schema/guild_boss_config.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

// The codes of `SC_GUILD_BOSS_SUMMON`. Two serve more than one case: `SUMMON_NOT_OFFICER` also
// answers a character without a guild, and `SUMMON_NOT_OVER_YET` also answers a super summon when
// no stage follows.
enum SummonResult {
    BOSS_SUMMONED = 0,
    SUMMON_NOT_OFFICER = 1,
    SUMMON_NO_GOLD = 2,
    SUMMON_NOT_OVER_YET = 3,
    BOSS_SUMMONED_TODAY = 4,
    SUMMON_OUTSIDE_ACTIVITY = 5,
    SUMMON_NOT_ON_HOME = 6,
    SUMMON_OUT_ALREADY = 7
};
// Shared by `summonState` and `superState`. The two are tracked apart because the super summon
// needs the normal one to be `OVER` first.
enum SummonState { NOT_SUMMONED = 0, OUT = 1, OVER = 2 };
// The request kind of the officers' summon; any other kind is handled as the super summon.
constexpr int NORMAL = 0;
// Ranks count downwards: a `guild_job` of 2 or less may summon, a larger number may only remind.
constexpr int OFFICER_RANK = 2;
/// Without an officer's summon the boss comes by itself this long after it began to wait.
constexpr std::int64_t AUTO_SUMMON_SECONDS = 600;
/// The guild hears one reminder to summon in this long, whoever presses.
constexpr std::int64_t REMINDER_SECONDS = 60;
// Tells the guild that a member reminds the master: the guild's beast is waiting to be summoned.
constexpr const char* REMINDER = "有帮众提醒帮主：帮派神兽正等待召唤";
/// The system line's places: the guild channel.
constexpr int IN_GUILD_CHANNEL = 2;
// The activity's state and the automatic summons are looked at once a second, not on each tick.
constexpr double CHECK_SECONDS = 1;
/// The state list: entry 1 waits for the summon, entry 4 offers the super summon.
constexpr std::size_t STATE_ENTRIES = 4;

/// The stage after this one; none at the top.
Ptr<const GuildBossRow> nextStage(int tid) {
    const auto& rows = conf(table::guild_boss_config);
    const auto row = rows.find(tid);
    if (!row) return nullptr;
    // The position counts from 1, so it is also the index of the following row. In a table of
    // five, the first row has position 1 and `rows()[1]` is the second; the last has position 5,
    // which is not below the size, and gives null.
    const int position = rows.positionOf(*row);
    return position < static_cast<int>(rows.size()) ? &rows.rows()[static_cast<std::size_t>(position)] : nullptr;
}

/// The feeding that completes a stage: 0 at the top, where no stage follows that is fed.
std::int64_t maxExpOf(int tid) {
    const auto row = conf(table::guild_boss_config).find(tid);
    // An unknown stage also gives 0, which `onFeed` takes as "cannot be fed".
    return row ? row->exp : 0;
}

}  // namespace

GuildBosses::GuildBosses(Server& server) : Topic(server) {
    server.on(this, &GuildBosses::onPanel);
    server.on(this, &GuildBosses::onFeed);
    server.on(this, &GuildBosses::onSummon);
    server.on(this, &GuildBosses::onNotice);
    server.topic<Days>().newDay.connect({*this, [this](std::int64_t) { startNewDay(); }});
    addGmCommands();
}

void GuildBosses::startNewDay() {
    // The day before's fight is over for good: members on line see today's boss, waiting to be fed and summoned. They
    // learn first that its activity is not running, which the hall tells everybody only later in this round.
    GuildStore& guilds = _server.topic<Guilds>().store();
    for (const auto& session : _server.players()) {
        if (guilds.guildOf(session->character->id())) session->send(_server.topic<Hall>().statesFor(*session));
    }
    // No state is reset by hand here: `tellStates` calls `bossOf`, which sees the new date and
    // replaces yesterday's record.
    for (auto& [id, guild] : guilds.all()) {
        tellStates(guild);
        tellMembers(guild, true);
    }
}

void GuildBosses::onEntry(Session& session) {
    const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
    if (!guild) return;
    session.send(panelOf(*guild));
    session.send(feedRankingOf(*guild));
}

// The one way to the day's record, made on first use. The map keeps its elements in place, so a
// reference stays good while other guilds are added, and a reset changes the object it refers to.
GuildBosses::Boss& GuildBosses::bossOf(Guild& guild) {
    Boss& boss = _bosses[guild.record.id];
    const std::int64_t today = Time::getZeroTime(_server.wholeNow());
    // The whole record is replaced, so summon states, summoner, waiting time and reminder time all
    // go back to their defaults together.
    if (boss.day != today) boss = Boss{.day = today};
    return boss;
}

GuildBossFeeding& GuildBosses::feedingOf(Guild& guild) {
    GuildBossFeeding& feeding = guild.boss;
    // A stage of 0 means that none was set yet; the table lookups that follow need a real row id.
    if (feeding.tid == 0) feeding.tid = FIRST_BOSS;
    const std::int64_t today = Time::getZeroTime(_server.wholeNow());
    // Only the feeders' amounts belong to the day. The stage and the experience gathered towards
    // the next one carry over midnight.
    if (feeding.day != today) {
        feeding.day = today;
        feeding.fedToday.clear();
    }
    return feeding;
}

SC_GUILD_BOSS_PANEL GuildBosses::panelOf(Guild& guild) {
    const Boss& boss = bossOf(guild);
    const GuildBossFeeding& feeding = feedingOf(guild);
    const auto next = nextStage(feeding.tid);
    // The window opens his menu: one who has left the guild keeps only his name there.
    const auto summoner = guild.member(boss.summonerId);
    return {.cur_exp = feeding.exp,
            .max_exp = maxExpOf(feeding.tid),
            .cur_boss_tid = feeding.tid,
            .summon_state = boss.summonState,
            .next_boss_tid = next ? next->id : 0,
            .dir_summon_state = boss.superState,
            .summon_player_name = boss.summoner,
            .summon_player_id = boss.summonerId,
            .summon_player_lv = summoner ? summoner->player_level : 0,
            .summon_player_icon = summoner ? summoner->player_avatar : 0,
            .summon_player_guild_name = guild.record.name};
}

SC_FEED_BOSS_RANK_LIST GuildBosses::feedRankingOf(Guild& guild) {
    SC_FEED_BOSS_RANK_LIST ranking;
    for (const auto& [playerId, fed] : feedingOf(guild).fedToday) {
        // One who fed today and then left the guild keeps his place in the ranking, but with an
        // empty name.
        const auto member = guild.member(playerId);
        ranking.list.push_back({.player_id = playerId, .player_name = member ? member->player_name : "", .value = fed});
    }
    rankHighestFirst(ranking.list, &GuildBossRankRecord::value);
    return ranking;
}

void GuildBosses::tellMembers(Guild& guild, bool isFightOver) {
    // Built once and sent to every member on line, as nothing in it depends on the receiver.
    // `is_fight_over` is set only here; the panel sent on entry leaves it at its default.
    SC_GUILD_BOSS_PANEL panel = panelOf(guild);
    panel.is_fight_over = isFightOver ? 1 : 0;
    const SC_FEED_BOSS_RANK_LIST ranking = feedRankingOf(guild);
    for (const auto& session : _server.players()) {
        if (!guild.member(session->character->id())) continue;
        session->send(panel);
        session->send(ranking);
    }
}

void GuildBosses::onPanel(Session& session, const CS_GUILD_BOSS_PANEL&) {
    // Asking for the panel gets the same two messages as entering the game.
    onEntry(session);
}

void GuildBosses::onFeed(Session& session, const CS_GUILD_BOSS_FEED&) {
    const std::string& self = session.character->id();
    const auto guild = _server.topic<Guilds>().store().guildOf(self);
    if (!guild) return session.send(SC_GUILD_BOSS_FEED{});
    const Boss& boss = bossOf(*guild);
    GuildBossFeeding& feeding = feedingOf(*guild);
    const std::int64_t needed = maxExpOf(feeding.tid);
    // Taking the food stands last in the condition, so a refusal for the stage or the summon costs
    // nothing. Feeding stops for the day once the boss is summoned, which also keeps the stage
    // steady while the boss is out.
    if (needed == 0 || boss.summonState != NOT_SUMMONED || !_server.topic<Bag>().take(session, BOSS_FOOD_TID, 1))
        return session.send(SC_GUILD_BOSS_FEED{});
    feeding.exp += FEED_EXP;
    feeding.fedToday[self] += FEED_EXP;
    // What exceeds the need is carried over. With 100 needed and 95 gathered, one food makes 105:
    // the stage rises and 5 remains. If the new stage takes no feeding, the remainder is dropped
    // to 0.
    if (feeding.exp >= needed) {
        const auto next = nextStage(feeding.tid);
        feeding.tid = next ? next->id : feeding.tid;
        // `feeding.tid` is already the new stage here, while `needed` still belongs to the old
        // one; both are meant so.
        feeding.exp = maxExpOf(feeding.tid) == 0 ? 0 : feeding.exp - needed;
    }
    // The panel goes first, so that the answer finds the stage it raised.
    tellMembers(*guild);
    session.send(SC_GUILD_BOSS_FEED{.exp = FEED_EXP, .total = feeding.fedToday[self]});
}

// The hall owns the activity's times. This asks it afresh on each call, whereas `_activityState`
// only serves `update` to notice a change.
bool GuildBosses::isRunning() const {
    return _server.topic<Hall>().stateOf(PlayHallDefine::ActivityIdList::GuildBoss) ==
           PlayHallDefine::ActivityNoticeState::Start;
}

void GuildBosses::onSummon(Session& session, const CS_GUILD_BOSS_SUMMON& request) {
    const std::string& self = session.character->id();
    const auto guild = _server.topic<Guilds>().store().guildOf(self);
    const auto member = guild ? guild->member(self) : nullptr;
    const auto answer = [&session](int code) { session.send(SC_GUILD_BOSS_SUMMON{.code = code}); };
    if (!member) return answer(SUMMON_NOT_OFFICER);
    if (!isRunning()) return answer(SUMMON_OUTSIDE_ACTIVITY);
    Boss& boss = bossOf(*guild);
    const int stage = feedingOf(*guild).tid;
    GuildHome& home = _server.topic<GuildHome>();
    if (request.kind == NORMAL) {
        if (member->guild_job > OFFICER_RANK) return answer(SUMMON_NOT_OFFICER);
        if (boss.summonState == OUT) return answer(SUMMON_OUT_ALREADY);
        if (boss.summonState == OVER) return answer(BOSS_SUMMONED_TODAY);
        // The state becomes `OUT` only after the home has taken the boss, so a failed summon
        // leaves it waiting and can be tried again.
        if (!home.summonBoss(*guild, stage)) return answer(SUMMON_NOT_ON_HOME);
        boss.summonState = OUT;
        answer(BOSS_SUMMONED);
        tellStates(*guild);
        return tellMembers(*guild);
    }
    // From here on it is the super summon, open to a member of any rank. The normal boss must be
    // `OVER`: not summoned and still out are turned away with different codes, and the super
    // summon itself is good for once a day.
    if (boss.summonState == NOT_SUMMONED) return answer(SUMMON_NOT_OVER_YET);
    if (boss.summonState == OUT || boss.superState == OUT) return answer(SUMMON_OUT_ALREADY);
    if (boss.superState == OVER) return answer(BOSS_SUMMONED_TODAY);
    const auto next = nextStage(stage);
    if (!next) return answer(SUMMON_NOT_OVER_YET);
    // Whether the boss can come is known before the gold is taken.
    if (!home.canSummonBoss(*guild, next->id)) return answer(SUMMON_NOT_ON_HOME);
    if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, next->gold}}, next->summon_award,
                                    BagDefine::SourceType::GM))
        return answer(SUMMON_NO_GOLD);
    // The result is not looked at, since `canSummonBoss` was asked for the same guild and boss
    // just before paying.
    home.summonBoss(*guild, next->id);
    boss.superState = OUT;
    // Kept because the guild's own stage does not change with a super summon: `bossKilled` needs
    // this id to find the right award.
    boss.superTid = next->id;
    boss.summonerId = self;
    boss.summoner = member->player_name;
    answer(BOSS_SUMMONED);
    tellStates(*guild);
    tellMembers(*guild);
}

void GuildBosses::onNotice(Session& session, const CS_GUILD_BOSS_NOTICE&) {
    const std::string& self = session.character->id();
    const auto guild = _server.topic<Guilds>().store().guildOf(self);
    // Officers are left out, as they can summon the boss themselves. The membership test comes
    // first because `guild` is used right after it.
    if (!guild || guild->member(self)->guild_job <= OFFICER_RANK || !isRunning()) return;
    Boss& boss = bossOf(*guild);
    const std::int64_t now = _server.wholeNow();
    // The time is kept per guild, not per member. After a reminder at second 100, presses up to
    // second 159 are dropped without an answer and one at 160 goes out.
    if (boss.summonState != NOT_SUMMONED || now - boss.remindedAt < REMINDER_SECONDS) return;
    boss.remindedAt = now;
    const SC_CHAT_SYSTEM line{
        .channel = Chat::GUILD, .content = REMINDER, .display_mask = IN_GUILD_CHANNEL, .guild_id = guild->record.id};
    for (const auto& player : _server.players()) {
        if (guild->member(player->character->id())) player->send(line);
    }
}

void GuildBosses::bossKilled(Guild& guild) {
    Boss& boss = bossOf(guild);
    // Read before the state changes below, as it depends on which of the two bosses is out. The
    // super boss is asked for first, because by then the normal one is already over.
    const int killed = boss.superState == OUT ? boss.superTid : feedingOf(guild).tid;
    if (boss.superState == OUT) {
        boss.superState = OVER;
    } else {
        boss.summonState = OVER;
    }
    const auto row = conf(table::guild_boss_config).find(killed);
    // If the boss has no row or its award is not found, nothing is stored, but the fight still
    // ends and the members are told.
    if (const auto award = row ? ConfigManager::getAwardInfo(row->kill_award) : nullptr) {
        std::vector<GuildAwardRecord> items;
        for (const RewardRecord& reward : award->index)
            items.push_back({.tid = reward.tid, .num = reward.num, .bind = reward.bind});
        _server.topic<GuildWarehouses>().store(guild, items);
    }
    tellStates(guild);
    tellMembers(guild, true);
}

void GuildBosses::bossEscaped(Guild& guild) {
    Boss& boss = bossOf(guild);
    if (boss.superState == OUT) {
        // While the super boss is out, `summonState` is already `OVER`, so only one of the two can
        // change. A boss that was never summoned stays `NOT_SUMMONED`.
        boss.superState = OVER;
    } else if (boss.summonState == OUT) {
        boss.summonState = OVER;
    }
    tellStates(guild);
    tellMembers(guild, true);
}

void GuildBosses::tellStates(Guild& guild) {
    const Boss& boss = bossOf(guild);
    const int stage = feedingOf(guild).tid;
    const auto next = nextStage(stage);
    // All four entries are sent, though only the first and the last are filled in; those between
    // keep their defaults.
    SC_GUILD_BOSS_STATE states{.list = std::vector<GuildBossStateRecord>(STATE_ENTRIES),
                               .cur_boss_tid = stage,
                               .next_boss_tid = next ? next->id : 0,
                               .begin_time = boss.waitingSince};
    // Shows the summon as open only while the activity runs, so the end of the activity alone
    // turns it to 0. That is why `update` sends the states again at that moment.
    states.list[0] = {.boss_tid = stage, .state = boss.summonState == NOT_SUMMONED && isRunning() ? 1 : 0};
    states.list[STATE_ENTRIES - 1] = {
        .boss_tid = next ? next->id : 0,
        .state = boss.summonState == OVER && boss.superState == NOT_SUMMONED && isRunning() ? 1 : 0};
    for (const auto& session : _server.players()) {
        if (guild.member(session->character->id())) session->send(states);
    }
}

void GuildBosses::startWaiting() {
    for (auto& [id, guild] : _server.topic<Guilds>().store().all()) {
        Boss& boss = bossOf(guild);
        // A guild whose boss was already summoned today does not wait again if the activity starts
        // a second time that day.
        if (boss.summonState != NOT_SUMMONED) continue;
        boss.waitingSince = _server.wholeNow();
        tellStates(guild);
    }
}

void GuildBosses::update(double dt) {
    if (!_checkInterval.passed(dt, CHECK_SECONDS)) return;
    const int state = _server.topic<Hall>().stateOf(PlayHallDefine::ActivityIdList::GuildBoss);
    // `_activityState` begins at -1, so the first check counts as a change and an activity already
    // running when the server starts sets the waiting off.
    if (state != _activityState) {
        _activityState = state;
        if (isRunning()) {
            startWaiting();
        } else {
            // What it offered ends with it: the wait for the summon and the super summon.
            for (auto& [id, guild] : _server.topic<Guilds>().store().all()) tellStates(guild);
        }
    }
    if (!isRunning()) return;
    for (auto& [id, guild] : _server.topic<Guilds>().store().all()) {
        Boss& boss = bossOf(guild);
        // A waiting time of 0 means that the wait has not begun; without this test the difference
        // from 0 would look like a wait long over.
        if (boss.summonState != NOT_SUMMONED || boss.waitingSince == 0) continue;
        // With a wait begun at second 1000, the boss comes by itself at the first check from
        // second 1600 on.
        if (_server.wholeNow() - boss.waitingSince < AUTO_SUMMON_SECONDS) continue;
        // A home that does not take the boss leaves the state as it is, so the next check tries
        // again a second later.
        if (!_server.topic<GuildHome>().summonBoss(guild, feedingOf(guild).tid)) continue;
        boss.summonState = OUT;
        tellStates(guild);
        tellMembers(guild);
    }
}

void GuildBosses::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("帮派", "获得神兽口粮", "bossfood 20", [this](Session& session, const Gm::Arguments& arguments) {
        // At least one food is given, so an argument of 0 or less counts as 1.
        _server.topic<Bag>().give(session, BOSS_FOOD_TID, std::max(1, arguments.get(0, 20)));
    });
    gm.addToAll("bossfood 20");
    gm.add("帮派", "设置帮派神兽的阶（1到5）", "bossstage 3", [this](Session& session, const Gm::Arguments& arguments) {
        const auto guild = _server.topic<Guilds>().store().guildOf(session.character->id());
        if (!guild) return;
        const auto& rows = conf(table::guild_boss_config);
        // The argument counts stages from 1 and is held within the table: with five rows, 9
        // becomes 5 and takes the row of index 4. It assumes a table with at least one row.
        const int position = std::clamp(arguments.get(0, 1), 1, static_cast<int>(rows.size()));
        GuildBossFeeding& feeding = feedingOf(*guild);
        feeding.tid = rows.rows()[static_cast<std::size_t>(position - 1)].id;
        // The old stage's experience means nothing against the new stage's need, so feeding starts
        // again from 0.
        feeding.exp = 0;
        tellMembers(*guild);
    });
}

}  // namespace dev
