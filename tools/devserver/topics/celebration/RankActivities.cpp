/*
 * Builds the panel, the board and the payout of one-day ranking contests that follow a server's
 * opening. Each configured row gets a window counted from the opening midnight; an entry, a new
 * day or a moved opening sends the windows again and builds the panel of each one already over, so
 * that the player's standing at its end is kept. Panel and board draw on the same sorted
 * standings, where stored characters bring a live value and bots a computed one. A claim builds
 * the panel afresh, pays only a row that this panel shows as claimable, and leaves its mark in the
 * character's numbers.
 */
#include "devserver/topics/celebration/RankActivities.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

#include "core/managers/ConfigManager.h"
#include "core/utils/Time.h"
#include "devserver/server/EndStanding.h"
#include "devserver/server/Ranking.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/celebration/Counters.h"
#include "devserver/topics/celebration/ServerDays.h"
#include "devserver/topics/pet/PetStore.h"
#include "devserver/topics/petDungeon/PetDungeons.h"
#include "devserver/topics/rank/Ranks.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Progress.h"
#include "schema/rank_activity_cfg.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/openactivity/model/constData/OpenActivityDefine.h"
#include "zelgame/pet/model/constData/PetConst.h"

namespace dev {
namespace {

// states() gives this type no window, so clients are not told of it. Its panel can still be
// requested: with no window it counts as neither started nor ended, and its unclaimed rows stay at
// Collecting.
constexpr int NOT_LISTED = 9;
// Cuts the board's reply and also bounds the place a panel reports: place 50 shows as 50, place 51
// as 0.
constexpr std::size_t LIST_LENGTH = 50;
constexpr int BOUND_GOLD = 10002;
constexpr int MIDDLE_EXP_BOOK = 2060001;
constexpr std::int64_t BIG = 999999999;

namespace RowState {
// A rank row shows this until its type ends; target and value rows show it only until the type
// starts.
constexpr int Collecting = 0;
constexpr int Claimed = 1;
constexpr int NotDone = 2;
// The one state on which onAward pays.
constexpr int CanGet = 3;
}  // namespace RowState

/// The bands of a ranked type's rows before its target row, and what each pays.
struct Band {
    // Both ends are inclusive and `up` is the better place, so {4, 10} covers seven places.
    int up = 0;
    int low = 0;
    std::int64_t gold = 0;
};
// The bands join without a gap from place 1 to 20. Place 0, which stands for unlisted, falls in
// none of them because the first begins at 1.
constexpr std::array<Band, 4> RANK_BANDS{{{1, 1, 500}, {2, 3, 300}, {4, 10, 200}, {11, 20, 100}}};
/// A target-only type's value bands, the best first, as the window numbers its rows.
constexpr std::array<std::array<std::int64_t, 2>, 3> VALUE_BANDS{{{5000, BIG}, {2000, 4999}, {1000, 1999}}};

/// The counter that a rank type measures.
int counterOf(int type) {
    switch (type) {
        case 1: return CounterKind::PetLevels;
        case 4: return CounterKind::GoldSpent;
        case 6:
        case 9: return CounterKind::FightPower;
        // A type without a counter of its own name reads number 20 + type, so type 3 reads 23.
        // valueOf then takes the higher of that and playedValueOf.
        default: return 20 + type;
    }
}

// Both xinfa measures, the number held and the levels worn, go through this test, so a further
// skill type must be added here to count in either.
bool isXinfa(const PetSkillEntry& skill) {
    using PetConst::PetSkillType::LearnSkill;
    using PetConst::PetSkillType::RebirthLearnSkill;
    return skill.type == LearnSkill || skill.type == RebirthLearnSkill;
}

/// What the character's play has reached of a measure that no counter keeps: the xinfa held, worn or in the depot; the
/// levels of the xinfa worn; the pet dungeon's top stage.
std::int64_t playedValueOf(Character& character, int type) {
    namespace RankType = OpenActivityDefine::RankType;
    std::int64_t value = 0;
    switch (type) {
        case RankType::xf:
            // A depot record stands for `num` copies, while each skill on a pet counts as one: a
            // depot record of 3 and two pets with 2 xinfa each make 7.
            for (const DepotSkillRecord& copy : PetStore::depotOf(character)) value += copy.num;
            for (const PetRecord& pet : PetStore::petsOf(character))
                value += std::ranges::count_if(pet.skills, isXinfa);
            return value;
        case RankType::skill:
            for (const PetRecord& pet : PetStore::petsOf(character)) {
                // Other skills add 0, and depot copies are left out: worn xinfa of levels 4 and 6
                // make 10.
                for (const PetSkillEntry& skill : pet.skills) value += isXinfa(skill) ? skill.level : 0;
            }
            return value;
        case RankType::cg: return PetDungeons::topStageOf(character);
        // With 0 here, valueOf falls back on the counter.
        default: return 0;
    }
}

/// What a bot of that seed holds of the measure on the server's day.
std::int64_t botValue(const std::string& id, int type, int day) {
    // Indexed by the type itself, so it reaches from 0 to 9. A type of 10 or more needs its own
    // entry, as at() throws past the end.
    constexpr std::array<std::int64_t, 10> BASE{0, 12, 2, 6, 300, 3, 8000, 2, 2, 9000};
    // Hashing id and type together gives a bot the same strength at each request of a run, but a
    // different one in each type.
    const std::size_t seed = std::hash<std::string>{}(fmt::format("{}/{}", id, type));
    // The seed scales the base to between 50 and 149 percent, and a day below 1 counts as 1. For
    // type 4, seed remainder 25 and day 3: 300 * 75 / 100 = 225, times 3 = 675. The division comes
    // before the day, so small bases are rounded down first: 2 * 70 / 100 = 1, and 3 on day 3.
    return BASE.at(type) * (50 + static_cast<std::int64_t>(seed % 100)) / 100 * std::max(day, 1);
}

// Holds the type and the row but no date, so a claim stays marked when the opening day is moved.
std::string claimKey(int type, int sort) {
    return fmt::format("rankActivity/{}/{}", type, sort);
}

}  // namespace

RankActivities::RankActivities(Server& server) : Topic(server) {
    server.on(this, &RankActivities::onPanel);
    server.on(this, &RankActivities::onRank);
    server.on(this, &RankActivities::onAward);
    // A moved opening shifts every window and a midnight can end one. Going through onEntry also
    // keeps the standings of the types that are over by then.
    server.topic<ServerDays>().changed.connect({this, [this] { sendAll(); }});
    server.topic<Days>().newDay.connect({this, [this](std::int64_t) { sendAll(); }});
    addGmCommands();
}

void RankActivities::addGmCommands() {
    _server.topic<Gm>().add("开服", "冲榜机器人多长N天", "rankbots 2",
                            [this](Session& session, const Gm::Arguments& arguments) {
                                // Adds to the earlier days: calling it twice with 2 gives 4. A
                                // negative argument adds nothing.
                                _botDays += std::max(arguments.get(0, 1), 0);
                                onEntry(session);
                            });
}

void RankActivities::sendAll() {
    for (const auto& session : _server.players()) onEntry(*session);
}

std::vector<RankActivityStateRecord> RankActivities::states(Character& character) const {
    // An opening may lie at 10:00, so it is cut to its midnight; the windows then run from
    // midnight to midnight.
    const std::int64_t opened = Time::getZeroTime(_server.topic<ServerDays>().openTime(character));
    std::vector<RankActivityStateRecord> list;
    for (const RankActivityCfgRow& row : ConfigManager::getConfig<RankActivityCfgRow>(table::rank_activity_cfg)) {
        if (row.type == NOT_LISTED) continue;
        // Day 1 is the opening day itself: a start_day of 3 begins two days after the opening
        // midnight and ends three days after it.
        const std::int64_t start = opened + std::int64_t{row.start_day - 1} * Time::DAY;
        list.push_back({.type = row.type, .start_time = start, .end_time = start + Time::DAY});
    }
    return list;
}

void RankActivities::onEntry(Session& session) {
    std::vector<int> types;
    const auto list = states(*session.character);
    for (const auto& state : list) types.push_back(state.type);
    session.send(SC_RANK_ACTIVITY_TYPE_LIST{.types = types});
    session.send(SC_RANK_ACTIVITY_STATE{.list = list});
    keepEndedStandings(session, list);
}

// Where the player stands at a type's end is kept then, at the midnight or day jump that ends it, or at his next
// entry when he was away (his measures move only while he plays), whether or not his client asks for the panel.
void RankActivities::keepEndedStandings(Session& session, const std::vector<RankActivityStateRecord>& list) {
    for (const auto& state : list) {
        // The panel is thrown away; the call is made for standingAtEnd inside it. The end moment
        // itself counts as ended, just as in panelOf.
        if (state.end_time <= _server.wholeNow()) panelOf(session, state.type);
    }
}

// A game master's count stands where it is above what play has reached.
std::int64_t RankActivities::valueOf(Character& character, int type) const {
    return std::max(_server.topic<Counters>().value(character, counterOf(type)), playedValueOf(character, type));
}

// A type runs on its start day; the bots stop growing on its board when it ends, as its board stands still then.
std::vector<RankActivities::Standing> RankActivities::standings(int type, Character& asker) {
    const auto row = ConfigManager::getConfig<RankActivityCfgRow>(table::rank_activity_cfg).find(type);
    const int today = _server.topic<ServerDays>().openDay(asker);
    // For a type of day 3 the bots hold day 2 values on day 2, and day 3 values on day 5. The game
    // master's days are added outside the minimum, so they also lift the bots of a type that has
    // ended.
    const int day = (row ? std::min(today, row->start_day) : today) + _botDays;
    std::vector<Standing> all;
    for (const auto& contender : _server.topic<Ranks>().contenders()) {
        const auto& entry = contender.entry;
        // A contender without a character is a bot, whose value is computed rather than read.
        const std::int64_t value =
            contender.character ? valueOf(*contender.character, type) : botValue(entry.player_id, type, day);
        all.push_back({.id = entry.player_id, .name = entry.player_name, .vip = entry.player_vip, .value = value});
    }
    // panelOf reads a place as index + 1 and takes the front as number one, so the list must be
    // ranked before it is returned.
    rankHighestFirst(all, &Standing::value);
    return all;
}

SC_RANK_ACTIVITY_PANEL RankActivities::panelOf(Session& session, int type) {
    const auto row = ConfigManager::getConfig<RankActivityCfgRow>(table::rank_activity_cfg).find(type);
    SC_RANK_ACTIVITY_PANEL panel{.type = type};
    // An unknown type gets a panel with its type and no rows, so a claim on it finds nothing to
    // pay.
    if (!row) return panel;
    Character& character = *session.character;
    const auto list = states(character);
    const auto state = std::ranges::find(list, type, &RankActivityStateRecord::type);
    const std::int64_t now = _server.wholeNow();
    const bool started = state != list.end() && state->start_time <= now;
    const bool ended = state != list.end() && state->end_time <= now;
    const auto all = standings(type, character);
    const auto mine = std::ranges::find(all, character.id(), &Standing::id);
    // 0 means not on the board; otherwise the place is the index + 1.
    const int rank = mine == all.end() ? 0 : static_cast<int>(mine - all.begin()) + 1;
    EndStanding standing{.place = rank <= static_cast<int>(LIST_LENGTH) ? rank : 0, .value = valueOf(character, type)};
    // From the end on, place and value are those kept for the type, and the rows below judge the
    // player by them. The number one's name still comes from the live board.
    if (ended) standing = standingAtEnd(character, fmt::format("rankActivity/{}/end", type), standing);
    const std::int64_t own = standing.value;
    panel.first_value = own;
    panel.self_rank = standing.place;
    if (!all.empty()) {
        panel.no1_name = all.front().name;
        panel.no1_id = all.front().id;
    }
    // Nothing is reached before the type starts.
    const auto stateOf = [&](int sort, bool reached) {
        // Asked first, so a claimed row cannot become claimable again whatever the place or value
        // does later.
        if (character.number(claimKey(type, sort)) != 0) return RowState::Claimed;
        if (!started) return RowState::Collecting;
        return reached ? RowState::CanGet : RowState::NotDone;
    };
    int sort = 0;
    // Types with special 0 get four rank rows and one target row; the others get value rows alone.
    if (row->special == 0) {
        for (const Band& band : RANK_BANDS) {
            ++sort;
            const bool holds = panel.self_rank >= band.up && panel.self_rank <= band.low;
            // The state stays Collecting until the type ends, since a place can still change.
            // is_empty tells that the board is too short to reach the band: with 3 contenders, the
            // band from place 4 is empty.
            RankAwardRow award{.sort = sort,
                               .awards = {{.tid = BOUND_GOLD, .num = band.gold}},
                               .rank_up = band.up,
                               .rank_low = band.low,
                               .state = ended ? stateOf(sort, holds) : RowState::Collecting,
                               .is_empty = static_cast<int>(all.size()) < band.up ? 1 : 0};
            panel.rank_awards.push_back(std::move(award));
        }
        ++sort;
        // The target row comes after the four bands, so its sort is 5 and it reads the fifth entry
        // of the target list. With a shorter list the goal is 0.
        const std::int64_t goal =
            sort <= static_cast<int>(row->target.size()) ? row->target.at(sort - 1).target_value_min : 0;
        panel.rank_awards.push_back({.sort = sort,
                                     .awards = {{.tid = MIDDLE_EXP_BOOK, .num = 5}},
                                     .target_value_min = goal,
                                     .state = stateOf(sort, own >= goal)});
    } else {
        for (const auto& band : VALUE_BANDS) {
            ++sort;
            // Only the lower bound decides, and the upper one is just sent along: a value of 6000
            // reaches all three rows, which pay 500, 200 and 100. These rows open once the type
            // has started, without waiting for its end.
            panel.rank_awards.push_back({.sort = sort,
                                         .awards = {{.tid = BOUND_GOLD, .num = band.at(0) / 10}},
                                         .target_value_min = band.at(0),
                                         .target_value_max = band.at(1),
                                         .state = stateOf(sort, own >= band.at(0))});
        }
    }
    return panel;
}

void RankActivities::onPanel(Session& session, const CS_RANK_ACTIVITY_PANEL& request) {
    session.send(panelOf(session, request.type));
}

void RankActivities::onRank(Session& session, const CS_RANK_ACTIVITY_RANK& request) {
    // An unknown type gets no reply here, whereas onPanel answers it with an empty panel.
    if (!ConfigManager::getConfig<RankActivityCfgRow>(table::rank_activity_cfg).find(request.type)) return;
    SC_RANK_ACTIVITY_RANK reply{.type = request.type};
    for (const Standing& standing : standings(request.type, *session.character)) {
        if (reply.list.size() >= LIST_LENGTH) break;
        reply.list.push_back({.player_name = standing.name,
                              .first_value = standing.value,
                              .vip = standing.vip,
                              .player_id = standing.id});
    }
    session.send(reply);
}

// A row the panel shows as claimable pays once; the next panel shows it claimed. The activities close with their
// last day, and what was not claimed by then is gone with them.
void RankActivities::onAward(Session& session, const CS_RANK_ACTIVITY_AWARD& request) {
    if (Progress::refusesClosed(session, FuncId::OpenActivityPromtRank, CS_RANK_ACTIVITY_AWARD::ID)) return;
    if (_server.topic<ServerDays>().openDay(*session.character) > OpenActivityDefine::RankActivityLastDay) return;
    // The request names only a type and a row; whether the row is due is worked out here again
    // from the server's own data.
    const auto panel = panelOf(session, request.type);
    const auto row = std::ranges::find(panel.rank_awards, request.sort, &RankAwardRow::sort);
    if (row == panel.rank_awards.end() || row->state != RowState::CanGet) return;
    // The mark must be set before the panel is built again below, or the row would still be shown
    // as claimable.
    session.character->number(claimKey(request.type, request.sort)) = 1;
    _server.topic<Bag>().give(session, row->awards, BagDefine::SourceType::GM);
    session.send(panelOf(session, request.type));
}

}  // namespace dev
