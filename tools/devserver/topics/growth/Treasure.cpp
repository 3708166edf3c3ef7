/*
 * Keeps the character's treasure, whose experience comes from counted tasks and dungeons, from
 * buying back missed ways and from a GM command. Handlers reach it through treasureOf, which first
 * closes the past day if a new one has begun, so they need no day check of their own. Each gain
 * adds to both exp, which level-ups spend, and power, the day's total that opens the day award.
 * The level sets the attributes added to the player's strength, so a level-up ends by refreshing
 * it.
 */
#include "devserver/topics/growth/Treasure.h"

#include <algorithm>

#include <fmt/format.h>

#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Progress.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/task/Tasks.h"
#include "params/trump.h"
#include "platform/base/Numbers.h"
#include "protocol/TrumpProtocol.h"
#include "schema/fight_formula.h"
#include "schema/trump.h"
#include "texts/character.h"
#include "texts/common.h"
#include "zelgame/bag/model/constData/GetWaySources.h"
#include "zelgame/dup/DupDefine.h"
#include "zelgame/funcOpen/model/constData/FuncIds.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/task/model/TaskDefine.h"

namespace dev {
namespace {

constexpr int FIRST_LEVEL = 1;
/// The new character missed these yesterday, so that buying back can be tried.
constexpr int MISSED_WAYS[] = {2, 4};
// Used both in the command's sample text and as the amount when the command is given no argument.
constexpr int GM_EXP = 300;
/// The tasks whose hand-in is a time of a way of the day.
constexpr std::pair<int, int> WAYS_BY_TASK[] = {{TaskDefine::TYPE::Bounty, TrumpDefine::WayType::DailTask},
                                                {TaskDefine::TYPE::Guild, TrumpDefine::WayType::GuildTask},
                                                {TaskDefine::TYPE::Team, TrumpDefine::WayType::LoopTask}};
/// The dungeons whose pass is a time of a way of the day.
constexpr std::pair<int, int> WAYS_BY_DUNGEON[] = {{DupDefine::ExpType, TrumpDefine::WayType::DupDaBao},
                                                   {DupDefine::MultiType, TrumpDefine::WayType::DupTeam},
                                                   {DupDefine::StressType, TrumpDefine::WayType::GRBoss},
                                                   {DupDefine::PressureType, TrumpDefine::WayType::FMT}};
constexpr auto TREASURE_DAY = "treasureDay";

/// The way that the kind stands for in one of the tables above; 0 for none.
template <std::size_t N>
int wayOf(const std::pair<int, int> (&ways)[N], int kind) {
    // The callers test the result as a condition, so 0 has to stay free of meaning as a way type
    // in both tables.
    const auto found = std::ranges::find(ways, kind, &std::pair<int, int>::first);
    return found == std::end(ways) ? 0 : found->second;
}

std::int64_t fightOf(const TrumpDataRow& level) {
    // An attribute without a weight in fight_formula adds nothing. The sum keeps its fractions
    // until the one conversion at the end: 0.5 * 3 and 0.5 * 5 make 4.
    double fight = 0;
    for (const AttrEntry& attribute : level.attrs) {
        if (const auto weight = conf(table::fight_formula).find(attribute.type))
            fight += weight->coef * static_cast<double>(attribute.value);
    }
    return toInt<std::int64_t>(fight);
}

}  // namespace

Treasure::Treasure(Server& server) : Topic(server) {
    server.on(this, &Treasure::onInfo);
    server.on(this, &Treasure::onUpgrade);
    server.on(this, &Treasure::onDayAward);
    server.on(this, &Treasure::onRetrieve);
    _server.topic<Gm>().add(
        "角色", "法宝经验", fmt::format("trump {}", GM_EXP),
        [this](Session& session, const Gm::Arguments& arguments) { gain(session, arguments.get(0, GM_EXP)); });
    server.topic<Days>().newDay.connect({this, &Treasure::onNewDay});
    server.topic<Tasks>().handedIn.connect({this, &Treasure::onTaskHandedIn});
    server.topic<Players>().addBonuses.connect({this, &Treasure::addBonuses});
}

// The treasure gives the attributes of the level it stands at.
void Treasure::addBonuses(Character& character, Strength& strength) {
    // Reads the kept record directly, since the level does not depend on the day and no rollover
    // is needed here.
    if (const auto level = conf(table::trump_data).find(character.kept<SC_TRUMP_INFO>().level))
        strength.add(level->attrs);
}

SC_TRUMP_INFO& Treasure::treasureOf(Session& session) {
    SC_TRUMP_INFO& treasure = session.character->kept<SC_TRUMP_INFO>();
    const Days& days = _server.topic<Days>();
    // The stored day is read before isNewDay is asked, so that the comparison below works with the
    // day as it stood before that call.
    const std::int64_t lastDay = session.character->number(TREASURE_DAY);
    if (days.isNewDay(*session.character, TREASURE_DAY)) {
        treasure.power = 0;
        treasure.got_award = false;
        // The missed ways must be worked out before the counts are cleared, as they come from
        // them. With a last day of 10 and today 11, yesterday's counts decide; with today 13,
        // every way in the table is listed. The old list is replaced, so misses not bought back by
        // then are gone.
        treasure.retrieve_ways = missedWays(treasure.ways, lastDay + 1 == days.today());
        treasure.ways.clear();
    }
    return treasure;
}

// A way done fewer times than a day offers was missed; after a day away, every way was.
std::vector<int> Treasure::missedWays(const std::vector<TrumpWayRecord>& done, bool wasYesterday) {
    std::vector<int> missed;
    for (const TrumpRetrieveRow& way : conf(table::trump_retrieve)) {
        const auto record = std::ranges::find(done, way.way, &TrumpWayRecord::way);
        if (!wasYesterday || record == done.end() || record->count < way.times) missed.push_back(way.way);
    }
    return missed;
}

void Treasure::onNewDay(std::int64_t) {
    // treasureOf closes the old day for each player, and sending the whole record shows the client
    // the emptied counts and the new list of missed ways together.
    for (const Ptr<Session>& player : _server.players()) player->send(treasureOf(*player));
}

// A new treasure holds its first level's experience, so that the level-up its opening guide presses goes through.
void Treasure::onCreate(Character& character) {
    SC_TRUMP_INFO& treasure = character.kept<SC_TRUMP_INFO>();
    // The trump_data table must have a row for level 1, because a new character can't be set up
    // without it.
    const auto& first = *conf(table::trump_data).find(FIRST_LEVEL);
    treasure.level = FIRST_LEVEL;
    treasure.exp = first.exp;
    treasure.fight = fightOf(first);
    treasure.retrieve_ways.assign(std::begin(MISSED_WAYS), std::end(MISSED_WAYS));
    // With today stored, the first treasureOf does not see a new day. Otherwise it would replace
    // MISSED_WAYS with a list of its own and clear the day's state.
    character.number(TREASURE_DAY) = _server.topic<Days>().today();
}

void Treasure::onEntry(Session& session) {
    session.send(treasureOf(session));
}

void Treasure::onInfo(Session& session, const CS_TRUMP_INFO&) {
    onEntry(session);
}

void Treasure::onTaskHandedIn(Session& session, int taskType) {
    if (const int way = wayOf(WAYS_BY_TASK, taskType)) count(session, way);
}

void Treasure::countDungeon(Session& session, int dupType) {
    // No signal is connected to this in the constructor, unlike the hand-in of tasks, so the code
    // that knows of a passed dungeon has to call it. Other dungeon types give 0 and count for
    // nothing.
    if (const int way = wayOf(WAYS_BY_DUNGEON, dupType)) count(session, way);
}

void Treasure::count(Session& session, int wayType) {
    const auto way = conf(table::trump_retrieve).find(wayType);
    if (!way) return;
    auto& done = treasureOf(session).ways;
    auto record = std::ranges::find(done, way->way, &TrumpWayRecord::way);
    // insert may move the list's storage, so the iterator it returns is taken in place of the old
    // one.
    if (record == done.end()) record = done.insert(done.end(), {.way = way->way});
    // A way pays only up to its daily times. With times 3 and exp 20, three runs bring 60, and a
    // fourth changes and sends nothing.
    if (record->count >= way->times) return;
    ++record->count;
    // The record is sent before gain is called, because gain goes through treasureOf again, which
    // may clear the list that the record stands in.
    session.send(SC_TRUMP_ITEM_UPDATE{{*record}});
    gain(session, way->exp);
}

void Treasure::gain(Session& session, std::int64_t exp) {
    SC_TRUMP_INFO& treasure = treasureOf(session);
    // exp is a balance that level-ups lower, while power only grows until the day turns. Levelling
    // up therefore never takes away progress toward the day award.
    treasure.exp += exp;
    treasure.power += static_cast<int>(exp);
    session.send(SC_TRUMP_EXP_UPDATE{treasure.level, treasure.exp});
    session.send(SC_TRUMP_POWER_UPDATE{treasure.power, treasure.fight});
}

void Treasure::onUpgrade(Session& session, const CS_TRUMP_UPGRADE&) {
    if (Progress::refusesClosed(session, FuncId::Trump, CS_TRUMP_UPGRADE::ID)) return;
    SC_TRUMP_INFO& treasure = treasureOf(session);
    const auto present = conf(table::trump_data).find(treasure.level);
    const auto next = conf(table::trump_data).find(treasure.level + 1);
    // The row of the present level holds the price of leaving it. The top level has no next row,
    // so a request there is dropped without an answer, as is one with too little experience.
    if (!present || !next || treasure.exp < present->exp) return;
    // What is left over carries on: 130 held against a price of 100 leaves 30. One request raises
    // one level, even if the rest would pay for another.
    treasure.exp -= present->exp;
    treasure.level = next->level;
    treasure.fight = fightOf(*next);
    // The awards are those of the level just reached, not of the one left.
    _server.topic<Bag>().give(session, next->awards, BagDefine::SourceType::GM);
    session.send(SC_TRUMP_EXP_UPDATE{treasure.level, treasure.exp});
    session.send(SC_TRUMP_POWER_UPDATE{treasure.power, treasure.fight});
    // This comes after the level is changed, because addBonuses looks up the attributes by the
    // kept level.
    _server.topic<Players>().refreshStrength(session);
}

void Treasure::onDayAward(Session& session, const CS_TRUMP_GET_DAY_AWARD&) {
    if (Progress::refusesClosed(session, FuncId::Trump, CS_TRUMP_GET_DAY_AWARD::ID)) return;
    SC_TRUMP_INFO& treasure = treasureOf(session);
    const auto level = conf(table::trump_data).find(treasure.level);
    // The award opens on power, the experience gained today, and is given once until treasureOf
    // clears got_award on a new day. What it holds depends on the level at the time of the claim.
    if (!level || treasure.got_award || treasure.power < ConfigManager::getSystemParam(param::TrumpDayAwardExp)) return;
    treasure.got_award = true;
    _server.topic<Bag>().give(session, level->day_awards, BagDefine::SourceType::GM);
    session.send(SC_TRUMP_GET_DAY_AWARD{});
}

void Treasure::onRetrieve(Session& session, const CS_TRUMP_GET_RETRIEVE& request) {
    if (Progress::refusesClosed(session, FuncId::Trump, CS_TRUMP_GET_RETRIEVE::ID)) return;
    auto& missed = treasureOf(session).retrieve_ways;
    const auto way = conf(table::trump_retrieve).find(request.way);
    // Only a way on the missed list can be bought back, and it leaves the list once paid for, so a
    // repeated request ends here and costs nothing.
    if (!way || std::ranges::find(missed, request.way) == missed.end()) return;
    if (!_server.topic<Purse>().spend(session, AttributeConsts::UPDATE_COPPER, way->copper))
        return session.refuse(CS_TRUMP_GET_RETRIEVE::ID, text::SkillCopperShort);
    std::erase(missed, request.way);
    session.send(SC_TRUMP_GET_RETRIEVE{request.way});
    // A way is bought back whole: times 5 and exp 20 bring 100, however many were done on the
    // missed day. As gain also raises power, this counts toward today's award. The cast makes the
    // product 64 bits wide before it can overflow an int.
    gain(session, static_cast<std::int64_t>(way->times) * way->exp);
}

}  // namespace dev
