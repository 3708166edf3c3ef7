// The escort's other players: calls for help and the guards who answer them, robbers, and the bots' own escorts.
#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "core/managers/SystemParam.h"
#include "devserver/topics/bag/Bag.h"
#include "devserver/topics/chat/Chat.h"
#include "devserver/topics/convoy/Escorts.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/Combat.h"
#include "platform/ui/rich/Markup.h"
#include "schema/convoy_award_config.h"
#include "schema/convoy_pos_config.h"
#include "schema/convoy_refresh_config.h"
#include "zelgame/bag/model/constData/BagDefine.h"
#include "zelgame/convoy/model/ConvoyAwards.h"
#include "zelgame/global/AttributeConsts.h"

namespace dev {
namespace {

// Caps the guard duties paid in a day: endGuards pays only while protect_times is below it.
constexpr SystemParam<int> PROTECT_LIMIT{121};
// Caps only the robber's award; payRobber goes on counting and reporting robberies beyond it.
constexpr SystemParam<int> ROB_LIMIT{122};
/// The chat link of a call for help, as the client's codec reads it.
constexpr int HELP_LINK = 12;
// The two refusals of onProtect: a player guards one escort at a time, and none while his own is
// on its way.
constexpr int GUARD_WHILE_ESCORTING = 10543;
constexpr int GUARD_WHILE_GUARDING = 10542;
// "已结束": a call for help whose escort has arrived, failed or was never there.
constexpr int ESCORT_ENDED = 7718;
constexpr int HELP_COOLING = 10531;
/// The trace panel lets a call go every five seconds of the client's clock, which may run a little ahead of ours.
constexpr double HELP_COOLDOWN = 5;
// With the cooldown of 5 this lets a call through from 4 seconds after the last one.
constexpr double CLOCK_LEEWAY = 1;
/// A bot sets out this far from the second point, and walks a leg of this length every few seconds.
constexpr float BOT_START_DISTANCE = 900;
// From 400 units away a bot is at 250 after one leg and at 100 after two, which the next check
// takes as arrived.
constexpr float BOT_LEG = 150;
constexpr double BOT_LEG_SECONDS = 3;
/// With bots in the world, one of them sets out on an escort this often, while none is on the way.
constexpr double BOT_ESCORT_EVERY = 5 * 60;
constexpr float ROBBER_SPACING = 60;

// The point a bot walks to is the same one that onFinish measures a player's second stage against.
Vec2 secondPoint(const ConvoyPosRow& row) {
    return {static_cast<float>(row.second_award_x), static_cast<float>(row.second_award_y)};
}

/// A name inside the link's value: its separators and quotes would end the value early.
std::string linkSafe(std::string name) {
    // The replacing comes before the escaping, so that whatever escapeMarkup writes is left as it
    // is. "a;b" goes into the link as "a b" and the number of fields stays the same.
    std::ranges::replace(name, ';', ' ');
    std::ranges::replace(name, '\'', ' ');
    return zel::escapeMarkup(name);
}

}  // namespace

void Escorts::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("护送", "设置护送品质（1-4）", "convoylevel 4", [this](Session& session, const Gm::Arguments& args) {
        auto& info = infoOf(*session.character);
        // Once an escort has started, its run holds its own copy of the level; a change here would
        // make the two differ.
        if (info.state != Normal) return;
        // Out-of-range input is pulled in: 9 becomes 4 and 0 becomes 1.
        info.convoy_level = std::clamp(args.get(0, TopLevel), 1, TopLevel);
        session.send(SC_REFRESH_CONVOY_LEVEL{.convoy_level = info.convoy_level});
    });
    gm.add("护送", "设置今日已护送次数", "convoytimes 0", [this](Session& session, const Gm::Arguments& args) {
        // A negative number becomes 0. Going through timesOf first clears yesterday's counters, so
        // the new value is not wiped by the next read.
        timesOf(*session.character).convoy_times = std::max(args.get(0, 0), 0);
        session.send(timesOf(*session.character));
    });
    // Unlike the timed start in moveBotEscorts, this one does not look whether another bot is
    // already on the way.
    gm.add("护送", "一个机器人开始护送并求助", "convoybot",
           [this](Session&, const Gm::Arguments&) { startBotEscort(); });
    gm.add("护送", "一个机器人来劫自己的镖", "convoyrob",
           [this](Session& session, const Gm::Arguments&) { robBy(session); });
}

// Needs a run and an actor in the world; a player without either gets no answer.
void Escorts::onCallForHelp(Session& session, const CS_CONVOY_PLEASE_PROTECT_ME&) {
    const auto found = _runs.find(session.character->id());
    const auto actor = _world.actorOf(session);
    if (found == _runs.end() || !actor) return;
    Run& run = found->second;
    const double now = _server.now();
    // The test for 0 lets the first call pass even when the server clock itself is still below
    // four seconds. After a call at 100, one at 103.9 is refused and one at 104 goes out.
    if (run.lastCall > 0 && now - run.lastCall < HELP_COOLDOWN - CLOCK_LEEWAY)
        return session.refuse(CS_CONVOY_PLEASE_PROTECT_ME::ID, HELP_COOLING);
    // Only a call that goes out moves the mark, so refused attempts do not lengthen the wait.
    run.lastCall = now;
    callForHelp(*actor, run);
}

// Serves players and bots alike. The link carries level, actor id, name and rate: level 3, id p7,
// name "A;B" and rate 10000 give the value 12&#3;p7;A B;10000. If the level has no row, its name
// is left out of the line.
void Escorts::callForHelp(Actor& escort, const Run& run) {
    const auto level = ConfigManager::getConvoyRefreshConfig().find(run.level);
    const std::string name = zel::escapeMarkup(run.name);
    const std::string link = fmt::format("<font touch='true' value='{}&#{};{};{};{}' color='#37c4ff'>[前往保护]</font>",
                                         HELP_LINK, run.level, escort.id, linkSafe(run.name), run.rate);
    const std::string text = fmt::format("{}正在护送{}，请求支援！{}", name, level ? level->name : "", link);
    _server.topic<Chat>().postWorldLineOf(escort, text, escort.session.get());
}

// Ties a guard to a run in three places: the run's guards, _guarding and the guard's own info.
// They have to be set and undone together, because endGuards starts from the run and stopGuarding
// from the guard.
void Escorts::onProtect(Session& session, const CS_CONVOY_PROTECT_TARGET& request) {
    auto& info = infoOf(*session.character);
    const std::string& id = session.character->id();
    if (info.state == Ing) return session.refuse(CS_CONVOY_PROTECT_TARGET::ID, GUARD_WHILE_ESCORTING);
    if (info.state == Protect) return session.refuse(CS_CONVOY_PROTECT_TARGET::ID, GUARD_WHILE_GUARDING);
    // An own escort on its way is already refused by the state above; this drops a request that
    // names the player himself while he has none.
    if (request.player_id == id) return;
    const auto found = _runs.find(request.player_id);
    if (found == _runs.end()) return session.refuse(CS_CONVOY_PROTECT_TARGET::ID, ESCORT_ENDED);
    Run& run = found->second;
    run.guards.insert(id);
    _guarding[id] = request.player_id;
    info.state = Protect;
    info.protect_name = run.name;
    // The bonus here is the one of this moment; endGuards works the rate out anew when the escort
    // ends and adds the guard's VIP bonus.
    session.send(SC_CONVOY_PROTECT_TARGET{.convoy_level = run.level, .extra_percent = bonusOf()});
    sendInfo(session);
}

// Only tells the client where the escort stands now, with the fractions cut off; the guard is not
// moved here. No answer goes out when he guards nobody or the escort is not in the world.
void Escorts::onFlyToTarget(Session& session, const CS_CONVOY_FLY_TO_PROTECT_TARGET&) {
    const auto guarded = _guarding.find(session.character->id());
    if (guarded == _guarding.end()) return;
    const auto target = _world.find(guarded->second);
    if (!target) return;
    session.send(SC_CONVOY_FLY_TO_PROTECT_TARGET{
        .map_id = target->mapId, .x = static_cast<int>(target->position.x), .y = static_cast<int>(target->position.y)});
}

void Escorts::onCancel(Session& session, const CS_CANCEL_PROTECT&) {
    if (!_guarding.contains(session.character->id())) return;
    // Comes before the two messages, so that the info they are followed by already shows the
    // Normal state.
    stopGuarding(session);
    session.send(SC_CANCEL_PROTECT{.state = Normal});
    sendInfo(session);
}

// Leaves the escort without a result or an award, since endGuards no longer finds this guard in
// the run.
void Escorts::stopGuarding(Session& guard) {
    const std::string& id = guard.character->id();
    if (const auto guarded = _guarding.find(id); guarded != _guarding.end()) {
        // The run is looked up through the entry in _guarding, so that entry is erased only
        // afterwards.
        if (const auto run = _runs.find(guarded->second); run != _runs.end()) run->second.guards.erase(id);
        _guarding.erase(guarded);
    }
    auto& info = infoOf(*guard.character);
    info.state = Normal;
    info.protect_name.clear();
}

// Lets go of all guards of a run, whatever its end, and pays those who are present if it arrived.
// The run itself stays; the caller erases it.
void Escorts::endGuards(Run& run, GuardResult result) {
    const int limit = ConfigManager::getSystemParam(PROTECT_LIMIT);
    // The exchange empties the run's set before the loop, so a second call for the same run finds
    // nobody to pay again.
    for (const std::string& id : std::exchange(run.guards, {})) {
        _guarding.erase(id);
        const auto guard = _server.playerOf(id);
        // An absent guard gets neither result nor award. His info still says Protect, and
        // settleAbsence puts that right when he is back, as his entry in _guarding is gone.
        if (!guard) continue;
        auto& times = timesOf(*guard->character);
        const int level = baseData(*guard).level;
        // The guard's own VIP bonus counts, not the escort's: 10000 in a double period and 2000
        // from VIP make 12000.
        const int rate = bonusOf() + vipBonusOf(*guard->character);
        guard->send(SC_PROTECT_RESULT{.result = result,
                                      .name = run.name,
                                      .convoy_level = run.level,
                                      .award_level = level,
                                      .extra_percent = rate,
                                      .value = static_cast<int>(TimeLimit / 60)});
        // The result above goes out in any case; past the limit only the award and the count stop.
        if (result == Guarded && times.protect_times < limit) {
            const auto row = ConvoyAwards::rowOf(level);
            if (row) _server.topic<Bag>().give(*guard, scaledAward(row->guardian_award, rate), Source);
            ++times.protect_times;
            guard->send(times);
        }
        auto& info = infoOf(*guard->character);
        info.state = Normal;
        info.protect_name.clear();
        sendInfo(*guard);
    }
}

// Ends a run when its escort is killed in the second stage by an actor with a player's looks. A
// death in the first stage, or by anything else, leaves the run going. Runs are looked up by actor
// id here and stored by character id in onStart, so for a player the two have to be equal.
void Escorts::onFell(Actor& killer, Actor& dead) {
    const auto found = _runs.find(dead.id);
    if (found == _runs.end() || found->second.stage != 2 || !killer.as<MapPlayerRecord>()) return;
    // The run ends here; what the robber gets is worked out from a copy.
    const Run run = found->second;
    const std::string robber = nameOf(killer);
    if (run.isBot) {
        endBotEscort(dead.id, found->second, GuardedRobbed);
    } else if (dead.session) {
        // The tag stays on until onStart sends 0 for the next escort.
        _world.broadcast(dead.place(), SC_MAP_UPDATE64_ATTR{dead.id, {{AttributeConsts::UPDATE_CONVOY_ROB_TAG, 1}}});
        endRun(*dead.session, found->second, Robbed, robber);
    }
    // Reads only the copy, because both branches above erase the run from the map.
    if (killer.session) payRobber(*killer.session, run, run.name);
}

// The award depends on the robber's level and the escort's level. The rate is the day's bonus
// alone, without a VIP part.
void Escorts::payRobber(Session& robber, const Run& run, const std::string& robbedName) {
    auto& times = timesOf(*robber.character);
    const int level = baseData(robber).level;
    const int rate = bonusOf();
    if (times.rob_times < ConfigManager::getSystemParam(ROB_LIMIT)) {
        _server.topic<Bag>().give(robber, scaledAward(awardOf(level, run.level, AwardKind::Rob), rate), Source);
    }
    ++times.rob_times;
    robber.send(SC_ROB_RESULT{.name = robbedName,
                              .rob_times = times.rob_times,
                              .convoy_level = run.level,
                              .award_level = level,
                              .extra_percent = rate});
    robber.send(times);
}

// Takes the first bot that is alive, not lent and not escorting, and does nothing if there is
// none. The kill itself brings onFell into play through Combat's signal, so nothing about the run
// is touched here.
void Escorts::robBy(Session& victim) {
    const auto player = _world.actorOf(victim);
    if (!player || !player->isAlive()) return;
    Bots& bots = _server.topic<Bots>();
    for (const auto& weak : bots.all()) {
        const auto bot = weak.get();
        if (!bot || !bot->isAlive() || bots.isLent(*bot) || _runs.contains(bot->id)) continue;
        _world.relocate(*bot, player->place(), player->position + Vec2{ROBBER_SPACING, 0});
        // Damage equal to all the health that is left.
        _server.topic<Combat>().hurt(*player, player->hp, *bot);
        return;
    }
}

void Escorts::startBotEscort() {
    const auto row = places();
    if (!row) return;
    Bots& bots = _server.topic<Bots>();
    for (const auto& weak : bots.all()) {
        const auto bot = weak.get();
        // A bot that is lent or has a run is passed over, so the same bot is never given two
        // escorts.
        if (!bot || !bot->isAlive() || bots.isLent(*bot) || _runs.contains(bot->id)) continue;
        const Vec2 point = secondPoint(*row);
        const int mapId = row->second_award_map_id;
        Vec2 start = _world.randomPointNear(mapId, point, BOT_START_DISTANCE);
        // Matched by the return in endBotEscort, through which bot runs end.
        bots.lend(*bot, true);
        _world.relocate(*bot, mapId, start);
        Random& random = _server.random();
        // The bonus is fixed at the start, as for a player. The stage is 2 from the outset, so
        // onFell lets the bot be robbed at once.
        Run& run = _runs[bot->id] = {.level = random.between(1, TopLevel),
                                     .stage = 2,
                                     .limit = _server.wholeNow() + TimeLimit,
                                     .isBot = true,
                                     .bot = bot,
                                     .name = nameOf(*bot),
                                     .rate = bonusOf()};
        showLevel(*bot, run.level);
        callForHelp(*bot, run);
        return;
    }
}

void Escorts::moveBotEscorts(double dt) {
    const auto row = places();
    if (!row) return;
    // With no bots configured the interval is not even advanced.
    if (_server.options().bots > 0 && _botStartInterval.passed(dt, BOT_ESCORT_EVERY)) {
        const bool isAnyOnTheWay = std::ranges::any_of(_runs, [](const auto& entry) { return entry.second.isBot; });
        if (!isAnyOnTheWay) startBotEscort();
    }
    if (!_botLegInterval.passed(dt, BOT_LEG_SECONDS)) return;
    const Vec2 point = secondPoint(*row);
    // Ends are put off until after the loop, because endBotEscort erases from the map being
    // walked.
    std::vector<std::string> arrived;
    for (auto& [id, run] : _runs) {
        const auto bot = run.bot.get();
        if (!run.isBot) continue;
        // A bot that no longer exists ends its run like an arrival, with Guarded for its guards.
        if (!bot) {
            arrived.push_back(id);
            continue;
        }
        const Vec2 way = point - bot->position;
        if (way.length() < ArrivalDistance) {
            arrived.push_back(id);
            continue;
        }
        const Vec2 goal = way.length() <= BOT_LEG ? point : bot->position + way.normalized() * BOT_LEG;
        // Where the straight way is blocked, the bot takes a step round it.
        if (!_world.walk(*bot, goal)) _world.relocate(*bot, bot->place(), goal);
    }
    for (const std::string& id : arrived) endBotEscort(id, _runs.at(id), Guarded);
}

// The guards are settled first, as they are read from the run; the erase comes last and makes the
// caller's reference to the run invalid.
void Escorts::endBotEscort(const std::string& id, Run& run, GuardResult result) {
    endGuards(run, result);
    if (const auto bot = run.bot.get()) {
        showLevel(*bot, 0);
        _server.topic<Bots>().lend(*bot, false);
    }
    _runs.erase(id);
}

std::string Escorts::nameOf(const Actor& actor) const {
    // The cast is needed only to call as(); nothing is changed. An actor without a player's looks
    // has an empty name.
    const auto looks = const_cast<Actor&>(actor).as<MapPlayerRecord>();
    return looks ? looks->name.value_or(std::string()) : std::string();
}

}  // namespace dev
