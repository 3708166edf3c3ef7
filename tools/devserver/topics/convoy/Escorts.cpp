/*
 * Carries a player's own escort from the choice of its level to its last payment, on requests that
 * the constructor binds to handlers. onStart creates the run, onFinish checks time and place
 * before deliver pays a stage, and endRun closes it as delivered, robbed or failed, while update
 * ends those whose time is up. An escort is held twice: in the character's kept info and in _runs,
 * from which guards and robbers work. Level, stage and limit must therefore agree in both, and
 * settleAbsence can rebuild a lost run from the info. Daily counters are reached through timesOf,
 * which clears them when the day has changed.
 */
#include "devserver/topics/convoy/Escorts.h"

#include <algorithm>
#include <array>

#include "core/managers/SystemParam.h"
#include "devserver/server/Rewards.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/growth/Treasure.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/session/Days.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/session/Purse.h"
#include "devserver/topics/shop/Recharge.h"
#include "devserver/topics/shop/Shop.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/WaysIn.h"
#include "platform/base/Numbers.h"
#include "schema/convoy_pos_config.h"
#include "schema/convoy_refresh_config.h"
#include "schema/vip_data.h"
#include "texts/common.h"
#include "texts/convoy.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/convoy/model/ConvoyAwards.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/props/model/constData/PropsDefine.h"

namespace dev {
namespace {

// Escorts a day, counted when they start and not when they arrive.
constexpr SystemParam<int> TIMES_LIMIT{120};
// onFly lands a player beside this NPC, and onStart accepts him only there.
constexpr int START_MAP = 104;
constexpr int START_NPC = 104070;
/// The two double-award periods of the hall.
constexpr int EARLY = 113;
constexpr int LATE = 114;
// The state of a hall entry that bonusOf takes as being on.
constexpr int RUNNING = 1;
/// In ten-thousandths: the double periods pay twice.
constexpr int DOUBLE_BONUS = 10000;
/// A refresh raises the level this often; otherwise the items are spent for nothing.
constexpr double RAISE_CHANCE = 0.6;
// Stands in where a character's record has no maximum yet.
constexpr int FAVOR_MAXIMUM = 100;
constexpr int FAVOR_AWARD = 11000217;
/// The escort's skill gives this much more time, once an escort.
constexpr std::int64_t SKILL_SECONDS = 3 * 60;
// The name under which Days keeps this topic's own day mark for a character.
constexpr const char* DAY = "convoy.day";

// Refusals, as the texts of the game.
constexpr int NO_ESCORT_LEFT = 10520;
constexpr int START_WHILE_ESCORTING = 10518;
constexpr int START_WHILE_GUARDING = 10542;
constexpr int ITEMS_SHORT = 10505;
constexpr int AT_TOP = 10521;

}  // namespace

// Turns the kind into a column by its position, so KINDS must keep the order of AwardKind. Fail,
// at position 2, gives SecondFail, which endRun pays to an escort that was robbed.
int Escorts::awardOf(int playerLevel, int level, AwardKind kind) {
    using Kind = ConvoyAwards::Kind;
    static constexpr std::array<Kind, 4> KINDS{Kind::First, Kind::Second, Kind::SecondFail, Kind::SecondRob};
    return ConvoyAwards::awardIdAt(playerLevel, level, KINDS.at(static_cast<std::size_t>(kind)));
}

// Both points stand in the row with id 1. It can be missing, so callers test the result.
Ptr<const ConvoyPosRow> Escorts::places() {
    return ConfigManager::getConvoyPosConfig().find(1);
}

// _world is set before the body, which connects to one of its signals. The handlers keep a pointer
// to this topic.
Escorts::Escorts(Server& server) : Topic(server), _world(server.topic<World>()) {
    server.on(this, &Escorts::onFly);
    server.on(this, &Escorts::onRefresh);
    server.on(this, &Escorts::onStart);
    server.on(this, &Escorts::onFinish);
    server.on(this, &Escorts::onSkill);
    server.on(this, &Escorts::onCallForHelp);
    server.on(this, &Escorts::onFavorAward);
    server.on(this, &Escorts::onProtect);
    server.on(this, &Escorts::onFlyToTarget);
    server.on(this, &Escorts::onCancel);
    server.topic<Combat>().fell.connect({this, &Escorts::onFell});
    server.topic<Days>().newDay.connect({this, [this](std::int64_t) { onNewDay(); }});
    _world.describingPlayer.connect({this, [this](Session& session, MapPlayerRecord& record) {
                                         const auto& info = infoOf(*session.character);
                                         // A level that is merely chosen at the NPC is not shown
                                         // to others; the record carries it only while the escort
                                         // is on its way.
                                         record.convoy_level = info.state == Ing ? info.convoy_level : 0;
                                     }});
    addGmCommands();
}

void Escorts::onCreate(Character& character) {
    infoOf(character).convoy_level = 1;
}

// Gives the kept record itself, so changes through the reference stay with the character. A fresh
// record holds zeros, which are no valid level, stage or maximum, and each is replaced on the way
// out.
SC_PLAYER_CONVOY_INFO& Escorts::infoOf(Character& character) {
    auto& info = character.kept<SC_PLAYER_CONVOY_INFO>();
    if (info.convoy_level == 0) info.convoy_level = 1;
    if (info.stage == 0) info.stage = 1;
    if (info.favorability_max == 0) info.favorability_max = FAVOR_MAXIMUM;
    return info;
}

SC_PLAYER_CONVOY_TIMES_INFO& Escorts::timesOf(Character& character) {
    auto& times = character.kept<SC_PLAYER_CONVOY_TIMES_INFO>();
    // One reset clears the escort, guard and robbery counters together. Reading the record past
    // this method could show yesterday's numbers.
    if (_server.topic<Days>().isNewDay(character, DAY)) times = {};
    return times;
}

// Two periods running at once still give 10000, not 20000.
int Escorts::bonusOf() const {
    const Hall& hall = _server.topic<Hall>();
    return hall.stateOf(EARLY) == RUNNING || hall.stateOf(LATE) == RUNNING ? DOUBLE_BONUS : 0;
}

int Escorts::vipBonusOf(Character& character) const {
    const auto row = conf(table::vip_data).find(_server.topic<Recharge>().vipLevel(character));
    // A VIP level without a row adds nothing.
    return row ? row->cover_add : 0;
}

Hall::DayCount Escorts::escortsToday(Character& character) {
    return {.done = timesOf(character).convoy_times, .allowed = ConfigManager::getSystemParam(TIMES_LIMIT)};
}

bool Escorts::isTimesLeft(Character& character) {
    // At the limit itself none is left: with 3 allowed, a count of 2 passes and 3 does not.
    return timesOf(character).convoy_times < ConfigManager::getSystemParam(TIMES_LIMIT);
}

bool Escorts::isEscorting(Character& character) {
    // Guarding another's escort does not count.
    return infoOf(character).state == Ing;
}

void Escorts::onEntry(Session& session) {
    // Comes first, so that the info sent at the end no longer names an escort that is over.
    settleAbsence(session);
    session.send(timesOf(*session.character));
    sendMissedResult(session);
    sendInfo(session);
}

void Escorts::onResume(Session& session) {
    settleAbsence(session);
    session.send(timesOf(*session.character));
    sendMissedResult(session);
    // An escort still on its way is as its client left it, and its info would walk him on; anything else may have
    // ended in the gap.
    if (infoOf(*session.character).state != Ing) sendInfo(session);
}

void Escorts::settleAbsence(Session& session) {
    auto& info = infoOf(*session.character);
    // Both checks compare the kept info with the maps in memory, and the info gives way for a
    // guard but is the source for an escort.
    const std::string& id = session.character->id();
    // What the server no longer holds after a restart or an end in his absence: a guard's escort, an escort's run.
    if (info.state == Protect && !_guarding.contains(id)) {
        info.state = Normal;
        info.protect_name.clear();
    }
    if (info.state == Ing && !_runs.contains(id)) {
        // The old limit is kept, so time spent away counts. If it has already passed, the next
        // check in update ends the run as failed. Guards and the time of the last call are not in
        // the info, so they start empty.
        _runs[id] = {.level = info.convoy_level,
                     .stage = info.stage,
                     .limit = info.time_limit,
                     .name = baseData(session).name,
                     .rate = info.extra_percent};
    }
}

// Each result is told once: it is erased as soon as it has been sent.
void Escorts::sendMissedResult(Session& session) {
    const auto missed = _missedResults.find(session.character->id());
    if (missed == _missedResults.end()) return;
    session.send(missed->second);
    _missedResults.erase(missed);
}

void Escorts::sendInfo(Session& session) {
    auto& info = infoOf(*session.character);
    // Without an escort the window follows the bonus of the moment. During one, the rate fixed by
    // onStart must stay, since it is what deliver pays.
    if (info.state == Normal) info.extra_percent = bonusOf();
    session.send(info);
}

void Escorts::onFly(Session& session, const CS_FLY_TO_START_NPC&) {
    // An escort on its way goes by road: a flight would carry it off its way.
    if (const auto refusal = wayInRefusal(_server, session, text::AlreadyEscorting))
        return session.refuse(CS_FLY_TO_START_NPC::ID, *refusal);
    if (liesDead(_server, session)) return;
    // He lands where one stands to talk to the NPC, beside him, as a flight of the client's own would.
    const auto beside = _world.talkPointOf(START_MAP, START_NPC);
    // Without a known place beside the NPC there is nowhere to land, and the request is dropped.
    if (!beside) return;
    session.send(SC_FLY_TO_START_NPC{.map_id = START_MAP, .x = toInt(beside->x), .y = toInt(beside->y)});
    _world.changeMap(session, START_MAP, *beside);
}

// All refusals come before the items are taken, so a refused request costs nothing.
void Escorts::onRefresh(Session& session, const CS_REFRESH_CONVOY_LEVEL& request) {
    if (_server.topic<Hall>().refusesBelowLevel(session, EARLY, CS_REFRESH_CONVOY_LEVEL::ID)) return;
    auto& info = infoOf(*session.character);
    if (info.state != Normal) return session.refuse(CS_REFRESH_CONVOY_LEVEL::ID, START_WHILE_ESCORTING);
    if (!isTimesLeft(*session.character)) return session.refuse(CS_REFRESH_CONVOY_LEVEL::ID, NO_ESCORT_LEFT);
    // Levels are ids in the table; no row after the present one means that it is the top.
    const auto next = ConfigManager::getConvoyRefreshConfig().find(info.convoy_level + 1);
    if (!next) return session.refuse(CS_REFRESH_CONVOY_LEVEL::ID, AT_TOP);
    Bag& bag = _server.topic<Bag>();
    const std::int64_t owned = bag.count(session, next->refresh_item_tid);
    // With 5 needed and 2 owned, 3 are missing; with 8 owned, the result is held at 0 instead of
    // -3.
    const std::int64_t missing = std::max<std::int64_t>(next->refresh_item_count - owned, 0);
    if (missing > 0) {
        const auto price = _server.topic<Shop>().goldPriceOf(next->refresh_item_tid);
        // Gold is used only if the client asked for it and the item has a price.
        if (request.buy != 1 || !price) return session.refuse(CS_REFRESH_CONVOY_LEVEL::ID, ITEMS_SHORT);
        // The gold buys what is missing, and the bag pays the rest.
        if (!_server.topic<Purse>().pay(session, {{AttributeConsts::UPDATE_GOLD, *price * missing}}, {}, Source))
            return session.refuse(CS_REFRESH_CONVOY_LEVEL::ID, text::NotEnoughGold);
    }
    // In the case of 5 needed and 2 owned, gold has paid for 3 and the bag gives the other 2.
    bag.take(session, next->refresh_item_tid, next->refresh_item_count - missing);
    // Without luck the level stays; it never falls.
    if (_server.random().chance(RAISE_CHANCE)) info.convoy_level = next->id;
    session.send(SC_REFRESH_CONVOY_LEVEL{.convoy_level = info.convoy_level});
}

void Escorts::onStart(Session& session, const CS_CONVOY_START&) {
    if (_server.topic<Hall>().refusesBelowLevel(session, EARLY, CS_CONVOY_START::ID)) return;
    Character& character = *session.character;
    auto& info = infoOf(character);
    if (info.state == Ing) return session.refuse(CS_CONVOY_START::ID, START_WHILE_ESCORTING);
    if (info.state == Protect) return session.refuse(CS_CONVOY_START::ID, START_WHILE_GUARDING);
    // Checked before the counter goes up, so a refused start uses none of the day's escorts.
    if (!isTimesLeft(character)) return session.refuse(CS_CONVOY_START::ID, NO_ESCORT_LEFT);
    // An escort sets out from its NPC, as its window opens there: from anywhere else its first point may be at hand.
    const auto actor = _world.actorOf(session);
    // The map's copy must be 0, as in onFinish.
    if (!actor || actor->copy != 0 || !_world.isBesideNpc(*actor, START_MAP, START_NPC))
        return session.refuse(CS_CONVOY_START::ID, text::EscortStartsAtItsNpc);
    auto& times = timesOf(character);
    // Counted at the start, so an escort that fails or is robbed has used up its turn too.
    ++times.convoy_times;
    session.send(SC_CONVOY_START{.convoy_times = times.convoy_times});
    info.state = Ing;
    info.stage = 1;
    info.is_use_skill = 0;
    info.protect_name.clear();
    // The bonus is fixed here for the whole escort: one begun in a double period keeps it after
    // the period ends.
    info.extra_percent = bonusOf();
    info.time_limit = _server.wholeNow() + TimeLimit;
    // Mirrors the info just written and replaces whatever run was held under this id, with no
    // guards and no call made.
    _runs[character.id()] = {.level = info.convoy_level,
                             .stage = 1,
                             .limit = info.time_limit,
                             .name = baseData(session).name,
                             .rate = info.extra_percent};
    sendInfo(session);
    // Takes off the mark that onFell sets when an escort is robbed.
    _world.broadcast(actor->place(), SC_MAP_UPDATE64_ATTR{actor->id, {{AttributeConsts::UPDATE_CONVOY_ROB_TAG, 0}}});
    showLevel(*actor, info.convoy_level);
}

void Escorts::onFinish(Session& session, const CS_CONVOY_FINISH& request) {
    const auto found = _runs.find(session.character->id());
    const auto row = places();
    const auto actor = _world.actorOf(session);
    // The stage must match the run's. A first-stage request that comes again after deliver has
    // moved on to stage 2 is dropped, so the first award is not paid twice.
    if (found == _runs.end() || !row || !actor || found->second.stage != request.stage) return;
    // Its time is up before the check of the runs comes round: it has failed, whatever point it stands at.
    if (found->second.limit <= _server.wholeNow()) return endRun(session, found->second, Failed);
    const bool isFirst = request.stage == 1;
    const int mapId = isFirst ? row->first_award_map_id : row->second_award_map_id;
    // As the client walks to it: the table's own numbers.
    const Vec2 point = isFirst ? Vec2(static_cast<float>(row->first_award_x), static_cast<float>(row->first_award_y))
                               : Vec2(static_cast<float>(row->second_award_x), static_cast<float>(row->second_award_y));
    // The edge itself is outside: 209 units away is accepted, 210 is not.
    if (actor->mapId != mapId || actor->copy != 0 || actor->position.distance(point) >= ArrivalDistance) return;
    deliver(session, found->second);
}

void Escorts::deliver(Session& session, Run& run) {
    auto& info = infoOf(*session.character);
    const int playerLevel = baseData(session).level;
    // The bonus of the start plus the VIP bonus of now: 10000 and 1500 make 11500.
    const int rate = run.rate + vipBonusOf(*session.character);
    if (run.stage == 1) {
        pay(session, awardOf(playerLevel, run.level, AwardKind::First), rate);
        // Both copies move on together. The limit is not renewed, so the two stages share one time
        // limit.
        run.stage = info.stage = 2;
        return session.send(SC_CONVOY_RESULT{.result = Delivered,
                                             .is_continue = 1,
                                             .convoy_level = run.level,
                                             .award_level = playerLevel,
                                             .extra_percent = rate,
                                             .new_convoy_level = run.level});
    }
    pay(session, awardOf(playerLevel, run.level, AwardKind::Second), rate);
    if (const auto level = ConfigManager::getConvoyRefreshConfig().find(run.level)) {
        // The extra bound gold is given as the table has it, without the rate.
        _server.topic<Bag>().give(session, PropsDefine::IDItemBindGold, level->extra_gold_bind, Source);
        if (level->add_favorability > 0) {
            // Held at the maximum: 95 plus 10 with a maximum of 100 gives 100, and the rest is
            // lost.
            info.favorability = std::min(info.favorability + level->add_favorability, info.favorability_max);
            session.send(SC_CONVOY_FAVORABILITY_UPDATE{.favorability = info.favorability,
                                                       .favorability_max = info.favorability_max});
        }
    }
    // Has to be last, as it erases the run and resets the info used above.
    endRun(session, run, Delivered);
}

// The one end of a run whose player is present. It erases the run, so the caller's reference is
// invalid afterwards.
void Escorts::endRun(Session& session, Run& run, Result result, const std::string& robber) {
    auto& info = infoOf(*session.character);
    const int playerLevel = baseData(session).level;
    const int rate = run.rate + vipBonusOf(*session.character);
    // A delivered escort has been paid by deliver already, and a failed one gets nothing more than
    // it earned at the first point.
    if (result == Robbed) pay(session, awardOf(playerLevel, run.level, AwardKind::Fail), rate);
    session.send(SC_CONVOY_RESULT{.result = result,
                                  .convoy_level = run.level,
                                  .award_level = playerLevel,
                                  .extra_percent = rate,
                                  .new_convoy_level = 1,
                                  .rob_name = robber});
    // Goes before the erase, because the guards are listed in the run. Only a delivery gives
    // Guarded, the one result that endGuards pays.
    endGuards(run, result == Delivered ? Guarded : result == Robbed ? GuardedRobbed : OutOfTime);
    // Counts for every result, also a failed or robbed escort.
    _server.topic<Treasure>().count(session, TrumpDefine::WayType::Convoy);
    clearRun(info);
    _runs.erase(session.character->id());
    // Follows clearRun, so that the client gets the Normal state, level 1 and the bonus of the
    // moment.
    sendInfo(session);
    if (const auto actor = _world.actorOf(session)) showLevel(*actor, 0);
}

// Favorability is left alone, as it is gathered over many escorts. The level falls back to 1, so
// it must be raised again for the next one.
void Escorts::clearRun(SC_PLAYER_CONVOY_INFO& info) {
    info.state = Normal;
    info.stage = 1;
    info.convoy_level = 1;
    info.time_limit = 0;
    info.is_use_skill = 0;
}

void Escorts::endAbsentRun(const std::string& id, Run& run) {
    // Its guards would wait for him for good: they are told that its time ran out, and he is when he is back.
    endGuards(run, OutOfTime);
    // The info is cleared now, or settleAbsence would take the Ing state for a lost run and build
    // it again.
    if (const auto character = _server.characters().find(id)) clearRun(infoOf(*character));
    // Kept until the player's next entry or resume; a later result under the same id replaces it.
    _missedResults[id] = SC_CONVOY_RESULT{.result = Failed, .convoy_level = run.level, .new_convoy_level = 1};
    _runs.erase(id);
}

void Escorts::pay(Session& session, int awardId, int rate) {
    _server.topic<Bag>().give(session, scaledAward(awardId, rate), Source);
}

// The rate is in ten-thousandths and fractions are cut off: 3 items at 5000 give 4.5 and so 4, and
// 10 items at 11500 give 21.
std::vector<RewardRecord> Escorts::scaledAward(int awardId, int rate) {
    constexpr double RATE_UNIT = 10000.0;
    std::vector<RewardRecord> rewards;
    for (const RewardRecord& record : awardItems(awardId)) {
        const double count = static_cast<double>(record.num) * (1 + rate / RATE_UNIT);
        rewards.push_back({.tid = record.tid, .num = static_cast<std::int64_t>(count)});
    }
    return rewards;
}

void Escorts::showLevel(const Actor& escort, int level) {
    Actor& actor = const_cast<Actor&>(escort);
    // The record serves those who are shown the actor later, the broadcast those who are there
    // now. Level 0 takes the escort off.
    if (const auto looks = actor.as<MapPlayerRecord>()) looks->convoy_level = level;
    // The escort's own client draws his box from it too, and takes it off his back when the escort ends.
    _world.broadcast(actor.place(), SC_MAP_UPDATE64_ATTR{actor.id, {{AttributeConsts::UPDATE_CONVOY_PET, level}}});
}

void Escorts::onSkill(Session& session, const CS_USE_CONVOY_SKILL&) {
    auto& info = infoOf(*session.character);
    const auto found = _runs.find(session.character->id());
    // Works once an escort; onStart and clearRun set the flag back.
    if (info.state != Ing || info.is_use_skill == 1 || found == _runs.end()) return;
    info.is_use_skill = 1;
    // Both limits grow together: update goes by the run's, while a rebuilt run takes the info's.
    // The whole time becomes 1200 + 180 = 1380 seconds.
    found->second.limit = info.time_limit += SKILL_SECONDS;
    session.send(SC_USE_CONVOY_SKILL{.is_use_skill = 1});
    sendInfo(session);
}

void Escorts::onFavorAward(Session& session, const CS_GET_CONVOY_FAVORABILITY_AWARD&) {
    auto& info = infoOf(*session.character);
    // Needs a full bar; taking the award empties it.
    if (info.favorability < info.favorability_max) return;
    info.favorability = 0;
    _server.topic<Bag>().give(session, FAVOR_AWARD, 1, Source);
    session.send(SC_CONVOY_FAVORABILITY_UPDATE{.favorability = 0, .favorability_max = info.favorability_max});
}

void Escorts::update(double dt) {
    moveBotEscorts(dt);
    // Bots are moved on every update, but the limits are looked at only once a second. onFinish
    // therefore tests the limit itself.
    if (!_checkInterval.passed(dt, 1)) return;
    const std::int64_t now = _server.wholeNow();
    // The ids are gathered first, because each way of ending a run erases it from the map.
    std::vector<std::string> late;
    for (const auto& [id, run] : _runs) {
        if (run.limit <= now) late.push_back(id);
    }
    for (const std::string& id : late) {
        Run& run = _runs.at(id);
        // Bots are sorted out first, since their ids belong to no player; a player's run then ends
        // by whether he is present.
        if (run.isBot) {
            endBotEscort(id, run, OutOfTime);
        } else if (const auto session = _server.playerOf(id)) {
            endRun(*session, run, Failed);
        } else {
            endAbsentRun(id, run);
        }
    }
}

void Escorts::onNewDay() {
    // timesOf does the reset as it is called for each player present. Those away get theirs when
    // onEntry or onResume reads the counters.
    for (const auto& session : _server.players()) session->send(timesOf(*session->character));
}

}  // namespace dev
