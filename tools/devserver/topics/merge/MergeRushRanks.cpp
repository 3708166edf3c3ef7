/*
 * Runs timed contests in bond levels and gold spent, ranks the contenders, bots among them, and
 * pays place and target awards. valueOf measures a contender, rankingNow sorts the values and
 * givePlaces turns the order into places; ranking keeps the result once a contest has ended.
 * panelOf joins the places with the player's own value and claims into award states, and onAward
 * claims by that same panel. Spent gold arrives through the purse's signal. The players' marks
 * share the key scheme of claimKey, in which special sort numbers hold values other than claims.
 */
#include "devserver/topics/merge/MergeRushRanks.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/utils/Time.h"
#include "devserver/server/EndStanding.h"
#include "devserver/server/Ranking.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/merge/MergeFiles.h"
#include "devserver/topics/merge/MergeStandings.h"
#include "devserver/topics/merge/ServerMerge.h"
#include "devserver/topics/rank/Ranks.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "platform/base/Numbers.h"
#include "protocol/PetProtocol.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/mergeRankActivity/model/constData/MergeRankActivityDefine.h"

namespace dev {
namespace {

using namespace MergeRankActivityDefine;
constexpr std::int64_t BOT_SPENDING_SPREAD = 6000;
/// The sort under which a player's standing at a contest's end is kept.
constexpr int END_STANDING = -2;

std::int64_t bondLevels(Character& character) {
    std::int64_t total = 0;
    for (const auto& training : character.kept<SC_FETTER_TRAIN_PANEL>().trainings) total += training.level;
    return total;
}

// A bot's share of a contest, the same for it at every ask.
std::int64_t botShare(const std::string& id, int type, std::int64_t spread) {
    std::int64_t share = type;
    // The type seeds the hash, so a bot's share can differ between contests: the id "1", type 2
    // and spread 100 give (2 * 131 + 49) % 100 = 11. The unsigned cast keeps bytes above 127 from
    // turning the share negative, and the spread must be above 0.
    for (const char letter : id) share = (share * 131 + static_cast<unsigned char>(letter)) % spread;
    return share;
}

}  // namespace

MergeRushRanks::MergeRushRanks(Server& server) : Topic(server) {
    load();
    server.on(this, &MergeRushRanks::onPanel);
    server.on(this, &MergeRushRanks::onRank);
    server.on(this, &MergeRushRanks::onAward);
    server.topic<Purse>().spent.connect({this, &MergeRushRanks::onSpent});
    server.topic<ServerMerge>().changed.connect({this, &MergeRushRanks::tellEveryone});
    addGmCommands();
}

void MergeRushRanks::load() {
    // Places and targets share this row; a target can leave out the ranks, which are then 0.
    const auto rowOf = [](const nlohmann::json& row) {
        return Row{.sort = row.at("sort").get<int>(),
                   .rankUp = row.value("rank_up", 0),
                   .rankLow = row.value("rank_low", 0),
                   .least = row.value("least", std::int64_t{0}),
                   .awards = rewardsOf(row.at("awards"), Binding::Bound)};
    };
    _contests.clear();
    const auto data = MergeFiles::read();
    for (const auto& contest : data.at("rush")) {
        // Without ends_at the contest lasts through the whole of its last day.
        Contest loaded{.type = contest.at("type").get<int>(),
                       .startDay = contest.at("start_day").get<int>(),
                       .endDay = contest.at("end_day").get<int>(),
                       .endsAt = contest.value("ends_at", std::int64_t{Time::DAY})};
        for (const auto& row : contest.at("places")) loaded.places.push_back(rowOf(row));
        for (const auto& row : contest.at("targets")) loaded.targets.push_back(rowOf(row));
        _contests.push_back(std::move(loaded));
    }
}

// Changes the bots' values from the next ranking on; an ended contest whose ranking is already
// kept stays as it is. A negative N becomes 0, which keeps the spread in valueOf at 1 or more.
void MergeRushRanks::addGmCommands() {
    _server.topic<Gm>().add(
        "合服", "机器人的羁绊总等级设为N", "mergebotbonds 40",
        [this](Session&, const Gm::Arguments& arguments) { _botBonds = std::max(arguments.get(0, 0), 0); });
}

// Points into _contests, so it holds only until the contests are loaded again; an unknown type
// gives null.
Ptr<const MergeRushRanks::Contest> MergeRushRanks::contestOf(int type) const {
    const auto found = std::ranges::find(_contests, type, &Contest::type);
    return found == _contests.end() ? nullptr : &*found;
}

MergeRankStateRecord MergeRushRanks::stateOf(const Contest& contest) const {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    // Start day 2 begins where merge day 1 ends. End day 3 is counted from the end of day 2 plus
    // endsAt, so the default of a whole day closes the contest as day 3 ends.
    return {.type = contest.type,
            .start_time = merge.endOfDay(contest.startDay - 1),
            .end_time = merge.endOfDay(contest.endDay - 1) + contest.endsAt};
}

bool MergeRushRanks::isRunning(const Contest& contest) const {
    const auto state = stateOf(contest);
    const std::int64_t now = _server.wholeNow();
    // The end moment itself is outside, and hasEnded is true from it on, so a contest is never
    // both running and ended.
    return state.start_time <= now && now < state.end_time;
}

bool MergeRushRanks::hasEnded(const Contest& contest) const {
    return _server.wholeNow() >= stateOf(contest).end_time;
}

// The rush ranks run from the first merge day to the day after the last.
bool MergeRushRanks::isOpen() const {
    // The extra day leaves time to claim the awards of a contest that ends with the last merge
    // day.
    const int day = _server.topic<ServerMerge>().mergeDay();
    return day >= 1 && day <= ServerMerge::ACTIVITY_DAYS + 1;
}

void MergeRushRanks::onEntry(Session& session) {
    if (!isOpen()) return;
    SC_MERGE_RANK_ACTIVITY_TYPE_LIST types;
    SC_MERGE_RANK_ACTIVITY_STATE states;
    for (const auto& contest : _contests) {
        types.types.push_back(contest.type);
        states.list.push_back(stateOf(contest));
    }
    session.send(types);
    session.send(states);
}

void MergeRushRanks::tellEveryone() {
    for (const Ptr<Session>& player : _server.players()) onEntry(*player);
}

void MergeRushRanks::onSpent(Session& session, int attribute, std::int64_t amount) {
    if (attribute != AttributeConsts::UPDATE_GOLD) return;
    for (const auto& contest : _contests) {
        const bool countsSpending = contest.type == MergeRankConsumeTab || contest.type == MergeRankConsumeTab2;
        if (countsSpending && isRunning(contest)) session.character->number(claimKey(contest.type, 0)) += amount;
    }
}

std::string MergeRushRanks::claimKey(int type, int sort) const {
    const ServerMerge& merge = _server.topic<ServerMerge>();
    // Award rows keep their claims under their own sort; 0 holds the gold spent, -1 the bond
    // levels at the start and -2 the standing at the end. So the file's rows need other sorts,
    // unique over a contest's places and targets. Type 3, sort 5 and merge count 1 give
    // "merge/rush/3/5/1".
    return fmt::format("merge/rush/{}/{}/{}", type, sort, merge.mergeCount());
}

// Bond contests count the levels held, the second one those gained since it began; spending contests the gold spent
// while they run, kept under the sort 0.
std::int64_t MergeRushRanks::valueOf(const Contest& contest, const std::string& playerId,
                                     Ptr<Character> character) const {
    const bool countsBonds = contest.type == MergeRankFetterTab || contest.type == MergeRankFetterAddTab;
    // A null character is a bot. With 40 bot bonds the share lies between 0 and 40 and the value
    // between 40 and 80; with 0 the value is 0, and rankingNow leaves the bot out.
    if (!character)
        return countsBonds ? _botBonds + botShare(playerId, contest.type, _botBonds + 1)
                           : botShare(playerId, contest.type, BOT_SPENDING_SPREAD) +
                                 _server.topic<MergeStandings>().botSpending();
    if (!countsBonds) return character->number(claimKey(contest.type, 0));
    const std::int64_t levels = bondLevels(*character);
    if (contest.type == MergeRankFetterTab) return levels;
    std::int64_t& start = character->number(claimKey(contest.type, -1));
    // Stored one higher so that 0 can mean not yet noted: 30 levels at the first ask while the
    // contest runs store 31, and 42 levels later count 42 - 30 = 12.
    if (start == 0 && isRunning(contest)) start = levels + 1;
    // Without a noted start the gain is 0, and levels that fell don't bring it below 0.
    return start == 0 ? 0 : std::max<std::int64_t>(levels - (start - 1), 0);
}

std::vector<MergeRushRanks::Ranked> MergeRushRanks::ranking(const Contest& contest) {
    if (!hasEnded(contest)) return rankingNow(contest);
    const std::pair key{contest.type, _server.topic<ServerMerge>().mergeCount()};
    auto ended = _endRankings.find(key);
    // The first ask after the end fixes the ranking, and later asks read it while the levels go on
    // changing. The merge count in the key keeps one merge's ranking from serving the next.
    if (ended == _endRankings.end()) ended = _endRankings.emplace(key, rankingNow(contest)).first;
    return ended->second;
}

std::vector<MergeRushRanks::Ranked> MergeRushRanks::rankingNow(const Contest& contest) {
    std::vector<Ranked> ranked;
    for (const auto& contender : _server.topic<Ranks>().contenders()) {
        const RankEntry& entry = contender.entry;
        const std::int64_t value = valueOf(contest, entry.player_id, contender.character);
        if (value <= 0) continue;
        ranked.push_back({.id = entry.player_id, .name = entry.player_name, .vip = entry.player_vip, .value = value});
    }
    // The sort must come before givePlaces, which hands out the places in the order it finds.
    rankHighestFirst(ranked, &Ranked::value);
    givePlaces(contest, ranked);
    return ranked;
}

// A place goes to the best one who reaches its least value, so that one short of a place takes the next that he
// reaches; a place that nobody reaches stays vacant.
void MergeRushRanks::givePlaces(const Contest& contest, std::vector<Ranked>& ranked) {
    int lastPlace = 0;
    for (const Row& row : contest.places) lastPlace = std::max(lastPlace, row.rankLow);
    const auto reaches = [&contest](int place, std::int64_t value) {
        const auto row = std::ranges::find_if(
            contest.places, [place](const Row& each) { return each.rankUp <= place && place <= each.rankLow; });
        return row != contest.places.end() && value >= row->least;
    };
    // If place 1 needs 1000 and places 2 and 3 need 500, the values 800, 600 and 550 give place 2
    // to the 800 and place 3 to the 600; the 550 gets none and place 1 stays vacant.
    int given = 0;
    for (Ranked& each : ranked) {
        int place = given + 1;
        while (place <= lastPlace && !reaches(place, each.value)) ++place;
        if (place > lastPlace) continue;
        each.place = place;
        given = place;
    }
}

int MergeRushRanks::placeOf(const std::vector<Ranked>& ranked, const std::string& playerId) {
    const auto found = std::ranges::find(ranked, playerId, &Ranked::id);
    return found == ranked.end() ? 0 : found->place;
}

int MergeRushRanks::awardState(const Contest& contest, const Row& row, bool isPlace, int place, std::int64_t value,
                               Character& character) const {
    // Looked at first, so a claimed row stays claimed whatever the place or the value is now.
    if (character.number(claimKey(contest.type, row.sort)) != 0) return AwardClaimed;
    if (_server.wholeNow() < stateOf(contest).start_time) return AwardDeciding;
    // A place is decided only at the end, since the ranking can still change; a target can be
    // claimed as soon as its value is reached.
    if (isPlace) {
        if (!hasEnded(contest)) return AwardDeciding;
        // place > 0 keeps out players without a place, whom a row with the default rank_up of 0
        // would otherwise match.
        const bool holds = place > 0 && row.rankUp <= place && place <= row.rankLow && value >= row.least;
        return holds ? AwardClaimable : AwardNotAchieved;
    }
    if (value >= row.least) return AwardClaimable;
    return hasEnded(contest) ? AwardNotAchieved : AwardDeciding;
}

// An ended contest pays the place and the value that the player held at its end.
SC_MERGE_RANK_ACTIVITY_PANEL MergeRushRanks::panelOf(const Contest& contest, Session& session) {
    Character& character = *session.character;
    const auto ranked = ranking(contest);
    EndStanding standing{.place = placeOf(ranked, character.id()),
                         .value = valueOf(contest, character.id(), &character)};
    if (hasEnded(contest)) standing = standingAtEnd(character, claimKey(contest.type, END_STANDING), standing);
    const int place = standing.place;
    const std::int64_t value = standing.value;
    SC_MERGE_RANK_ACTIVITY_PANEL panel{.type = contest.type,
                                       .self_rank = place,
                                       .first_value = value,
                                       .merget_count = std::max(_server.topic<ServerMerge>().mergeCount(), 1)};
    // Looks for place 1, not for the first in the list, because the best player holds a lower
    // place when he falls short of the first.
    if (const auto first = std::ranges::find(ranked, 1, &Ranked::place); first != ranked.end()) {
        panel.no1_name = first->name;
        panel.no1_id = first->id;
    }
    for (const auto& row : contest.places) {
        panel.awards.push_back({.sort = row.sort,
                                .rank_up = row.rankUp,
                                .rank_low = row.rankLow,
                                .target_value_min = row.least,
                                .state = awardState(contest, row, true, place, value, character),
                                .awards = row.awards});
    }
    for (const auto& row : contest.targets) {
        panel.awards.push_back({.sort = row.sort,
                                .target_value_min = row.least,
                                .state = awardState(contest, row, false, place, value, character),
                                .awards = row.awards});
    }
    return panel;
}

void MergeRushRanks::onPanel(Session& session, const CS_MERGE_RANK_ACTIVITY_PANEL& request) {
    if (const auto contest = contestOf(request.type)) session.send(panelOf(*contest, session));
}

// The places down to the last place row, each with its holder or vacant.
void MergeRushRanks::onRank(Session& session, const CS_MERGE_RANK_ACTIVITY_RANK& request) {
    const auto contest = contestOf(request.type);
    if (!contest) return;
    const auto ranked = ranking(*contest);
    int places = 0;
    for (const auto& row : contest->places) places = std::max(places, row.rankLow);
    SC_MERGE_RANK_ACTIVITY_RANK list{.type = contest->type};
    for (int place = 1; place <= places; ++place) {
        const auto holder = std::ranges::find(ranked, place, &Ranked::place);
        if (holder != ranked.end()) {
            list.list.push_back({.player_id = holder->id,
                                 .player_name = holder->name,
                                 .first_value = holder->value,
                                 .vip = holder->vip});
        } else {
            // The id "0" marks a vacant place, so the list has an entry for each place and its
            // position tells the place.
            list.list.push_back({.player_id = "0"});
        }
    }
    session.send(list);
}

// What was not claimed by the close is gone with the rush ranks.
void MergeRushRanks::onAward(Session& session, const CS_MERGE_RANK_ACTIVITY_AWARD& request) {
    if (Progress::refusesClosed(session, FuncId::MergeRankActivity, CS_MERGE_RANK_ACTIVITY_AWARD::ID)) return;
    const auto refuse = [&session](int textId) { session.refuse(CS_MERGE_RANK_ACTIVITY_AWARD::ID, textId); };
    const auto contest = contestOf(request.type);
    if (!contest || !isOpen()) return refuse(text::ActivityNotRunning);
    // The states are judged anew at the claim, not taken from what the client was last sent. row
    // points into this local panel, so it stays valid through the mark and the gift.
    const auto panel = panelOf(*contest, session);
    const auto row = std::ranges::find(panel.awards, request.sort, &MergeRankAwardRecord::sort);
    if (row != panel.awards.end() && row->state == AwardClaimed) return refuse(text::Claimed);
    if (row == panel.awards.end() || row->state != AwardClaimable) return refuse(text::AwardConditionNotMet);
    // Marked before the new panel is built, so that the panel shows the row as claimed.
    session.character->number(claimKey(contest->type, row->sort)) = 1;
    _server.topic<Bag>().give(session, row->awards, BagDefine::SourceType::MergeRankActivity);
    session.send(panelOf(*contest, session));
}

}  // namespace dev
