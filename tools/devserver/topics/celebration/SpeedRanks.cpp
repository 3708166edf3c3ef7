/*
 * Runs the ranking race of the open cycle: it finds the race type that is open, ranks the
 * contenders by that race's measure and builds a panel of award rows that can be claimed from the
 * calc time on. Race definitions are read from a data file once, at construction. Claim marks, the
 * standing at the calc time and the fight power at the start lie in the character's numbers, tied
 * to the cycle's run key so that a new run starts afresh. At midnight the bracket holders are
 * recorded before the panels go out.
 */
#include "devserver/topics/celebration/SpeedRanks.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/utils/Time.h"
#include "devserver/server/DataFiles.h"
#include "devserver/server/EndStanding.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/celebration/Counters.h"
#include "devserver/topics/defendGoddess/GoddessDefence.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/schedule/Cycles.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Progress.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"

namespace dev {
namespace {

constexpr int SUCCESS = 1;
// Tried in this order; runningType takes the first that is open and has a race loaded.
constexpr int RACE_TYPES[]{3, 5, 7, 10, 12};
constexpr const char* START_FIGHT = "speedRank/startFight";
constexpr const char* MAX_FIGHT = "speedRank/maxFight";
// The run to which the two fight numbers above belong. When it differs from the current run,
// fightAtStart resets both.
constexpr const char* RACE_START = "speedRank/raceStart";
/// The sort under which a player's standing at the calc time is kept.
constexpr int END_STANDING = 0;

namespace SpeedRowState {
// Before the calc time: a bracket row, or a target not reached yet.
constexpr int Counting = 0;
constexpr int Claimed = 1;
constexpr int NotMet = 2;
constexpr int Claimable = 3;
// A target already reached before the calc time, when it cannot be claimed yet. Bracket rows do
// not take this state, as a place can still be lost.
constexpr int Later = 4;
}  // namespace SpeedRowState

SpeedRanks::Target speedTargetOf(const nlohmann::json& row) {
    return {.value = row.at("value").get<std::int64_t>(),
            .desc = row.at("desc").get<std::string>(),
            .award = rewardsOf(row.at("award"))};
}

// Fields read with at() must be present, or loading throws. Brackets, tiers and a bracket's wave
// may be left out.
std::vector<SpeedRanks::Race> loadRaces() {
    const auto data = readDataFile("speed_ranks.json");
    std::vector<SpeedRanks::Race> races;
    for (const auto& row : data.at("races")) {
        SpeedRanks::Race race{.type = row.at("type").get<int>(),
                              .measure = row.at("measure").get<std::string>(),
                              .caption = row.at("caption").get<std::string>(),
                              .pets = row.at("pets").get<std::string>(),
                              .titles = row.at("titles").get<std::string>(),
                              .connect = row.at("links").at("connect").get<std::string>(),
                              .image = row.at("links").at("image").get<std::string>(),
                              .des = row.at("links").at("des").get<std::string>(),
                              .target = speedTargetOf(row.at("target"))};
        for (const auto& bracket : row.value("brackets", nlohmann::json::array())) {
            // Without a wave, `need` is 0 and the place alone decides for a value of 0 or more.
            race.brackets.push_back({.high = bracket.at("high").get<int>(),
                                     .low = bracket.at("low").get<int>(),
                                     .desc = bracket.at("desc").get<std::string>(),
                                     .award = rewardsOf(bracket.at("award")),
                                     .extra = rewardsOf(bracket.at("extra")),
                                     .need = bracket.value("wave", std::int64_t{0})});
        }
        for (const auto& tier : row.value("tiers", nlohmann::json::array())) race.tiers.push_back(speedTargetOf(tier));
        races.push_back(std::move(race));
    }
    return races;
}

}  // namespace

SpeedRanks::SpeedRanks(Server& server) : Topic(server), _races(loadRaces()) {
    server.on(this, &SpeedRanks::onPanel);
    server.on(this, &SpeedRanks::onAward);
    server.on(this, &SpeedRanks::onRank);
    server.on(this, &SpeedRanks::onModel);
    server.topic<Cycles>().changed.connect({this, [this] { sendPanels(); }});
    server.topic<Days>().newDay.connect({this, [this](std::int64_t) {
                                             // Must come before the panels are sent, as they list
                                             // the holders recorded here.
                                             recordHolders();
                                             sendPanels();
                                         }});
    addGmCommands();
}

void SpeedRanks::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("活动", "冲榜跳到结算时间", "speedcalc", [this](Session& session, const Gm::Arguments&) {
        const auto type = runningType();
        if (!type) return _server.topic<Gm>().refuse("没有正在进行的冲榜");
        // Landing exactly on the calc time is enough: stateOf holds rows back only while the time
        // is still before it.
        _server.topic<ServerClock>().jumpTo(calcTime(*type));
        session.send(panelOf(session));
    });
    gm.add("活动", "冲榜机器人多爬N天", "speedbots 2", [this](Session& session, const Gm::Arguments& arguments) {
        // Adds to the days given before; a negative argument counts as 0.
        _botDays += std::max(arguments.get(0, 1), 0);
        session.send(panelOf(session));
    });
}

void SpeedRanks::onEntry(Session& session) {
    session.send(panelOf(session));
}

void SpeedRanks::sendPanels() {
    for (const auto& session : _server.players()) session->send(panelOf(*session));
}

std::optional<int> SpeedRanks::runningType() const {
    const auto& cycles = _server.topic<Cycles>();
    for (const int type : RACE_TYPES) {
        // Both conditions are needed: a type returned from here has a race, so raceOf on it is not
        // null.
        if (cycles.isKindOpen(type) && raceOf(type)) return type;
    }
    return std::nullopt;
}

const SpeedRanks::Race* SpeedRanks::raceOf(int type) const {
    // The pointer leads into _races, so it holds only as long as that vector is left unchanged.
    const auto found = std::ranges::find(_races, type, &Race::type);
    return found == _races.end() ? nullptr : &*found;
}

std::int64_t SpeedRanks::calcTime(int type) const {
    for (const auto& kind : _server.topic<Cycles>().states().list) {
        if (kind.type == type) return kind.calc_time;
    }
    // 0 stands for a type that the cycles do not list.
    return 0;
}

// A character's fight power when he first took part in the running cycle's races.
std::int64_t SpeedRanks::fightAtStart(Character& character) {
    const std::int64_t start = _server.topic<Cycles>().runKey();
    const std::int64_t fight = _server.topic<Counters>().value(character, CounterKind::FightPower);
    // The first call in a run sets start and peak to the present fight power, so the rise begins
    // at 0. Power gained before that call does not count.
    if (character.number(RACE_START) != start) {
        character.number(RACE_START) = start;
        character.number(START_FIGHT) = fight;
        character.number(MAX_FIGHT) = fight;
    }
    // The peak never drops within a run: with a start of 1000, a peak of 1500 and 1200 now, it
    // stays 1500.
    character.number(MAX_FIGHT) = std::max(character.number(MAX_FIGHT), fight);
    return character.number(START_FIGHT);
}

std::int64_t SpeedRanks::ownValue(Character& character, const Race& race) {
    if (race.measure == "fightRise" || race.measure == "fightImprove") {
        // Must run before MAX_FIGHT is read, because it resets the peak for a new run and raises
        // it to the present power. The rise is peak minus start, 1500 - 1000 = 500, so losing
        // power later costs no progress.
        const std::int64_t start = fightAtStart(character);
        return character.number(MAX_FIGHT) - start;
    }
    // For the other measures the player's value is the one his own board entry shows.
    for (const Standing& standing : standings(race)) {
        if (isOwn(standing, character)) return standing.entry.value1;
    }
    // A player with no entry on the board still gets his guild's best stage as progress; without a
    // guild it is 0.
    if (race.measure == "guildWave") {
        const auto guild = _server.topic<Guilds>().store().guildOf(character.id());
        return guild ? _server.topic<GoddessDefence>().bestStageOf(guild->record.id) : 0;
    }
    return 0;
}

std::string SpeedRanks::claimKey(int type, int sort) const {
    // The run key keeps cycles apart: when the same race type returns, its rows are unclaimed
    // again.
    return fmt::format("speedRank/{}/{}/{}", _server.topic<Cycles>().runKey(), type, sort);
}

int SpeedRanks::stateOf(Character& character, int type, int sort, bool reached, bool metEarly) const {
    // The order decides: a claim outlasts everything, then the calc time holds back all other
    // rows, and only after it does `reached` count.
    if (character.number(claimKey(type, sort)) != 0) return SpeedRowState::Claimed;
    if (_server.wholeNow() < calcTime(type)) return metEarly ? SpeedRowState::Later : SpeedRowState::Counting;
    return reached ? SpeedRowState::Claimable : SpeedRowState::NotMet;
}

SC_SPEED_RANK_PANEL SpeedRanks::panelOf(Session& session) {
    const auto type = runningType();
    const Race* race = type ? raceOf(*type) : nullptr;
    // With no race running the panel is empty, so onAward finds no row in it.
    if (!race) return {};
    Character& character = *session.character;
    const auto list = standings(*race);
    const auto mine = std::ranges::find_if(list, [&](const Standing& one) { return isOwn(one, character); });
    // From the calc time on, the brackets pay where the player stood then.
    EndStanding standing{.place = mine == list.end() ? 0 : mine->entry.rank, .value = ownValue(character, *race)};
    if (_server.wholeNow() >= calcTime(race->type)) {
        // Kept under sort 0, which no award row uses, since awardRowsOf numbers its rows from 1.
        standing = standingAtEnd(character, claimKey(race->type, END_STANDING), standing);
    }
    const int rank = standing.place;
    const std::int64_t own = standing.value;
    // Called for every race, even one not measured by fight power: it brings the numbers up to
    // date for this run, and cur_maxfight reads the peak just below.
    const std::int64_t start = fightAtStart(character);
    const auto running = _server.topic<Cycles>().running();
    // The length of the whole run in full days, not the days left.
    const int days = running ? static_cast<int>((running->endTime - running->startTime) / Time::DAY) : 0;
    SC_SPEED_RANK_PANEL panel{.rank_type = race->type,
                              .self_rank = rank,
                              .progress = own,
                              .old_maxfight = start,
                              .cur_maxfight = character.number(MAX_FIGHT),
                              .get_connect = race->connect,
                              .get_image = race->image,
                              .get_des = race->des,
                              .pet_show = race->pets,
                              .activity_time = days,
                              .title_show = race->titles,
                              .get_pet_title = race->caption};
    if (!list.empty()) {
        panel.no1_name = list.front().entry.player_name;
        panel.no1_id = list.front().entry.player_id;
    }
    panel.rank_award_list = awardRowsOf(character, *race, rank, own);
    return panel;
}

std::vector<SpeedRankAwardRow> SpeedRanks::awardRowsOf(Character& character, const Race& race, int rank,
                                                       std::int64_t own) {
    std::vector<SpeedRankAwardRow> rows;
    // Numbers run on through brackets, tiers and the personal target: with 3 brackets and 2 tiers
    // they are 1 to 3, 4 to 5 and 6. They are part of the claim keys, so adding a bracket during a
    // run would shift the marks of the rows after it.
    int sort = 0;
    // Indexing creates an empty entry for a race without holders, so the lookups below need no
    // check for it.
    const auto& holders = _holders[race.type];
    for (const Bracket& bracket : race.brackets) {
        ++sort;
        // The place must lie in the bracket, both ends included, and the value must reach the
        // bracket's wave as well: place 2 in a bracket of 2 to 3 that needs wave 10 is not enough
        // with wave 8.
        const bool holds = rank >= bracket.high && rank <= bracket.low && own >= bracket.need;
        const auto held = holders.find(sort);
        rows.push_back({.sort = sort,
                        .state = stateOf(character, race.type, sort, holds, false),
                        .rank_desc = bracket.desc,
                        .high = bracket.high,
                        .low = bracket.low,
                        .target_desc = bracket.need > 0 ? "守护至第{0}波" : "",
                        .self_target = bracket.need,
                        .awards = bracket.award,
                        .awards_3 = bracket.extra,
                        .daily_award = held == holders.end() ? std::vector<SpeedRankDailyHolder>{} : held->second});
    }
    for (const Target& tier : race.tiers) {
        ++sort;
        const bool met = own >= tier.value;
        // `met` goes in twice: before the calc time it turns the row to Later, from then on to
        // Claimable.
        rows.push_back({.sort = sort,
                        .state = stateOf(character, race.type, sort, met, met),
                        .rank_desc = tier.desc,
                        .target_desc = tier.desc,
                        .self_target = tier.value,
                        .awards = tier.award});
    }
    ++sort;
    const bool met = own >= race.target.value;
    rows.push_back({.sort = sort,
                    .state = stateOf(character, race.type, sort, met, met),
                    .rank_desc = "个人目标",
                    .target_desc = race.target.desc,
                    .self_target = race.target.value,
                    .awards = race.target.award});
    return rows;
}

// At each midnight of a cycle, whoever stands at the top of each bracket holds it for the day that ended.
void SpeedRanks::recordHolders() {
    const auto running = _server.topic<Cycles>().running();
    const auto type = runningType();
    if (!running || !type) return;
    // Holders of an earlier cycle are dropped at the first midnight recorded in a new one, so that
    // days of two runs do not mix.
    if (const std::int64_t cycle = _server.topic<Cycles>().runKey(); _holdersOfCycle != cycle) {
        _holders.clear();
        _holdersOfCycle = cycle;
    }
    // Not null, as runningType returns only types that have a race.
    const Race* race = raceOf(*type);
    const auto list = standings(*race);
    const int day = static_cast<int>((_server.wholeNow() - running->startTime) / Time::DAY) + 1;
    int sort = 0;
    for (const Bracket& bracket : race->brackets) {
        ++sort;
        // A bracket whose best place nobody fills gets no holder that day: with 3 contenders, a
        // bracket from place 4 is passed over. The check also keeps the index below in range.
        if (bracket.high < 1 || bracket.high > static_cast<int>(list.size())) continue;
        const SpeedRankEntry& top = list.at(static_cast<std::size_t>(bracket.high - 1)).entry;
        // Stored under the same bracket number that awardRowsOf counts, which is how a row finds
        // its holders; both loops must go through the brackets in the same order.
        _holders[race->type][sort].push_back(
            {.day = day, .vip = top.vip, .name = top.player_name, .title_id = top.suffix_id});
    }
}

void SpeedRanks::onPanel(Session& session, const CS_SPEED_RANK_PANEL&) {
    session.send(panelOf(session));
}

void SpeedRanks::onAward(Session& session, const CS_SPEED_RANK_AWARD& request) {
    if (Progress::refusesClosed(session, FuncId::OpenServerRank, CS_SPEED_RANK_AWARD::ID)) return;
    const auto panel = panelOf(session);
    const auto row = std::ranges::find(panel.rank_award_list, request.sort, &SpeedRankAwardRow::sort);
    // The type must match too, since a request may name a race other than the one now running,
    // whose rows bear the same numbers.
    if (panel.rank_type != request.rank_type || row == panel.rank_award_list.end() ||
        row->state != SpeedRowState::Claimable) {
        // A refusal is answered as well, but without SUCCESS in the result.
        session.send(SC_SPEED_RANK_AWARD{.rank_type = request.rank_type, .sort = request.sort});
        return;
    }
    // Marked before the bag is filled, so a repeated request finds the row claimed.
    session.character->number(claimKey(request.rank_type, request.sort)) = 1;
    _server.topic<Bag>().give(session, row->awards, BagDefine::SourceType::GM);
    session.send(SC_SPEED_RANK_AWARD{.rank_type = request.rank_type, .sort = request.sort, .result = SUCCESS});
}

}  // namespace dev
