/*
 * Runs the peak competition from the clock: update derives the stage from the day's opening time,
 * carries out a change of stage, then lets the hall, the battle royale and the knockout do their
 * share. Entrants, players and bots alike, are kept by id from one preparation to the next, and a
 * player's entry follows his newest session. Requests are checked here against stage, level and
 * bracket, then answered here or handed to the royale or the knockout. Players move between the
 * hall's copy, their fights and home through toHall, fromAFight and sendHome, which also stand the
 * dead up.
 */
#include "devserver/topics/arena/PeakCompetition.h"

#include <algorithm>

#include "core/GameConsts.h"
#include "core/managers/ConfigManager.h"
#include "core/utils/DayWindow.h"
#include "core/utils/Time.h"
#include "devserver/topics/arena/PeakKnockout.h"
#include "devserver/topics/arena/PeakRoyale.h"
#include "devserver/topics/arena/PeakStages.h"
#include "devserver/topics/guild/Guilds.h"
#include "devserver/topics/schedule/Hall.h"
#include "devserver/topics/schedule/ServerClock.h"
#include "devserver/topics/session/Accounts.h"
#include "devserver/topics/session/Gm.h"
#include "devserver/topics/session/Players.h"
#include "devserver/topics/world/Bots.h"
#include "devserver/topics/world/Combat.h"
#include "devserver/topics/world/WaysIn.h"
#include "devserver/topics/world/World.h"
#include "protocol/PeakCompetitionProtocol.h"
#include "protocol/PlayerProtocol.h"
#include "schema/activity_all.h"
#include "texts/common.h"
#include "texts/peakCompetition.h"
#include "zelgame/global/AttributeConsts.h"
#include "zelgame/playhall/model/constData/PlayHallDefine.h"

namespace dev {
namespace {

constexpr int ACTIVITY_ID = PlayHallDefine::ActivityIdList::PeakCompetition;
constexpr double EXP_EVERY = 5;
constexpr std::int64_t EXP_A_LEVEL = 20;
/// Bots that join each competition unless the game master asks for others.
constexpr int BOTS_BY_DEFAULT = 9;
// In seconds, as are the clock's whole times and the offsets of the stages.
constexpr std::int64_t DAY = 24 * 60 * 60;

// Null when the table has no such row; callers then treat the competition as closed to joining or
// fall back to a default.
Ptr<const ActivityAllRow> activityRow() {
    return conf(table::activity_all).find(ACTIVITY_ID);
}

}  // namespace

PeakCompetition::PeakCompetition(Server& server)
    : Topic(server),
      _royale(std::make_unique<PeakRoyale>(server, *this)),
      _knockout(std::make_unique<PeakKnockout>(server, *this)) {
    // Handlers are registered only after the initialisers have made the royale and the knockout,
    // since many of them call straight into one of the two.
    server.on(this, &PeakCompetition::onKnockoutEnter);
    server.on(this, &PeakCompetition::onView);
    server.on(this, &PeakCompetition::onEnter);
    server.on(this, &PeakCompetition::onRankView);
    server.on(this, &PeakCompetition::onReport);
    server.on(this, &PeakCompetition::onExit);
    server.on(this, &PeakCompetition::onKnockoutView);
    server.on(this, &PeakCompetition::onKnockoutReport);
    server.topic<World>().mapEntered.connect({this, &PeakCompetition::onArrived});
    server.topic<Accounts>().entered.connect({this, &PeakCompetition::onEntered});
    server.topic<Combat>().gathered.connect({this, &PeakCompetition::onGathered});
    server.topic<Combat>().fixedAttackModes.push_back([this](int mapId) { return fixedAttackMode(mapId); });
    // Tells the clock when the next stage change falls after a given time. The stages count
    // seconds from the opening, so the time is made relative and the answer absolute again: with
    // an opening at 72000 and a change 600 seconds in, asking at 72100 looks up 100 and returns
    // 72600. Empty means that no change is left, or that there is no opening today.
    server.topic<ServerClock>().addSchedule([this](std::int64_t after) -> std::optional<std::int64_t> {
        const auto start = windowStart();
        if (!start) return {};
        const auto next = PeakStages::nextChange(after - *start);
        if (!next) return {};
        return *start + *next;
    });
    addGmCommands();
}

// Defined here because destroying the unique pointers needs the full types of the royale and the
// knockout, which this file includes.
PeakCompetition::~PeakCompetition() = default;

// The hall and the rings have one mode each, while the royale's is asked anew at each call, as it
// can change during the fight. Empty leaves other maps without a fixed mode.
std::optional<Combat::FixedAttackMode> PeakCompetition::fixedAttackMode(int mapId) const {
    switch (mapId) {
        case PREPARE_MAP: return Combat::FixedAttackMode{GameConsts::PK_MODE_PEACE, text::PkModeFixedInPreparation};
        case ROYALE_MAP: return Combat::FixedAttackMode{_royale->attackMode(), text::PkModeFixedInMelee};
        case RING_MAP: return Combat::FixedAttackMode{GameConsts::PK_MODE_ALL, text::PkModeFixedInMelee};
        default: return std::nullopt;
    }
}

void PeakCompetition::addGmCommands() {
    Gm& gm = _server.topic<Gm>();
    gm.add("竞技", "巅峰竞技：让N个机器人报名", "peakbots 9",
           [this](Session&, const Gm::Arguments& arguments) { joinBots(arguments.get(0, BOTS_BY_DEFAULT)); });
    gm.add("竞技", "巅峰竞技：毒圈立即开始下一次变化", "peakshrink",
           [this](Session&, const Gm::Arguments&) { _royale->changeCircleNow(); });
    gm.add("竞技", "巅峰竞技：混战的攻击模式（1强制，2预告，3全体）", "peakpk 3",
           [this](Session&, const Gm::Arguments& arguments) { _royale->setMode(arguments.get(0, 3)); });
    gm.add("竞技", "巅峰竞技：淘汰赛对手立即倒下", "peakwin",
           [this](Session& session, const Gm::Arguments&) { _knockout->knockOutOpponent(session); });
    gm.add("竞技", "巅峰竞技：准备场景的宝箱刷新", "peakbox", [this](Session&, const Gm::Arguments&) {
        // Zeroing the time lets refreshBoxes pass its wait; it still places nothing once the
        // competition is over, and the next regular refresh counts from here.
        _nextBoxesAt = 0;
        refreshBoxes();
    });
}

// Today's opening as an absolute time: midnight plus the opening's second of the day, so 20:00
// gives midnight + 72000. Empty when the activity has no row or the play hall says it does not
// start; callers must handle that before reckoning with stages.
std::optional<std::int64_t> PeakCompetition::windowStart() const {
    const auto row = activityRow();
    if (!row || _server.topic<Hall>().stateOf(ACTIVITY_ID) == PlayHallDefine::ActivityNoticeState::NoStart) {
        return {};
    }
    return Time::getZeroTime(_server.wholeNow()) + parseDayWindow(row->open_time).start.secondOfDay();
}

// The stage that the clock asks for, while _stage is the one already carried out; update compares
// the two. Any state of the activity but Start counts as over, whatever the time.
int PeakCompetition::currentStage() const {
    if (_server.topic<Hall>().stateOf(ACTIVITY_ID) != PlayHallDefine::ActivityNoticeState::Start) {
        return PeakStages::OVER;
    }
    const auto start = windowStart();
    return start ? PeakStages::stageAt(_server.wholeNow() - *start) : PeakStages::OVER;
}

void PeakCompetition::onEntered(Session& session) {
    // Only the competition's copies hold its maps: one whose place was kept there when the server stopped starts in
    // the village.
    if (isCompetitionMap(baseData(session).map_id) && !_server.topic<World>().copyOwnerOf(session))
        _server.topic<World>().placeAtHome(*session.character);
}

void PeakCompetition::onEntry(Session& session) {
    sendView(session);
}

void PeakCompetition::update(double) {
    // The change comes first, so that experience, boxes and both fights already run under the new
    // stage in this same tick.
    if (const int stage = currentStage(); stage != _stage) changeStage(stage);
    flowExperience();
    refreshBoxes();
    _royale->update();
    _knockout->update();
}

void PeakCompetition::changeStage(int stage) {
    // The new stage is stored before anything else, because canJoin, sendView and sendPrepareInfo
    // below read _stage, not the argument.
    const int before = std::exchange(_stage, stage);
    // A new competition starts with no entrants. The bots join after the clearing, as joinBots
    // passes over those already entered.
    if (stage == PeakStages::ROYALE_PREPARE) {
        _entrants.clear();
        _knockout->clear();
        joinBots(BOTS_BY_DEFAULT);
    }
    // Hangs on the stage being left, so the royale is closed whichever stage follows, even if the
    // clock jumps. It finishes before its best are read for the bracket.
    if (before == PeakStages::ROYALE) {
        _royale->finish();
        _knockout->build(_royale->bestOfAreas());
    }
    _knockout->onStage(stage);
    if (stage == PeakStages::ROYALE) {
        const auto start = windowStart();
        // The royale gets its end as an absolute time; without an opening time, the count begins
        // now.
        _royale->start(start.value_or(_server.wholeNow()) + PeakStages::endOf(PeakStages::ROYALE));
    }
    for (const auto& session : _server.players()) sendView(*session);
    // The hall's trace is for those in the hall; one who comes in later is told as he arrives.
    World& world = _server.topic<World>();
    for (auto& [id, entrant] : _entrants) {
        // Bots have no session and are passed over, which sendPrepareInfo relies on.
        if (entrant.session && stage != PeakStages::OVER &&
            world.copyOwnerOf(*entrant.session) == std::string(HALL_OWNER))
            sendPrepareInfo(entrant);
    }
    // What follows is only for the end of the competition.
    if (stage != PeakStages::OVER) return;
    // After the competition its maps send everyone home: the rings too, where a clock moved past the end leaves a
    // match undecided.
    for (const auto& session : _server.players()) {
        if (session->character && isCompetitionMap(baseData(*session).map_id)) sendHome(*session);
    }
    // The day's ranks and brackets stay to be looked at until the next competition begins.
    _knockout->endMatches();
}

// Without an activity row or a character nobody has the level, so a missing row closes the
// entrance.
bool PeakCompetition::hasLevel(const Session& session) const {
    const auto row = activityRow();
    return row && session.character && baseData(*session.character).level >= row->join_level;
}

// Up to the knockout the level is enough; from then on only those in the bracket may come in.
bool PeakCompetition::canJoin(const Session& session) const {
    if (!hasLevel(session)) return false;
    if (!PeakStages::isKnockout(_stage)) return true;
    return _knockout->isInBracket(session.character->id());
}

// The first reason that applies is told: closed, then level, then being out of the bracket. Empty
// means that he may enter.
std::optional<int> PeakCompetition::entryRefusal(const Session& session) const {
    if (_stage == PeakStages::OVER) return text::PeakNotOpen;
    if (!hasLevel(session)) return text::LevelTooLow;
    if (!canJoin(session)) return text::PeakStatusOut;
    return std::nullopt;
}

void PeakCompetition::sendView(Session& session) {
    const auto start = windowStart();
    const std::int64_t now = _server.wholeNow();
    SC_MELEE1V1_VIEW view{.stage = _stage, .can_join = canJoin(session) ? 1 : 0};
    // While the competition is over, the end time keeps its default.
    if (start && _stage != PeakStages::OVER) view.end_time = *start + PeakStages::endOf(_stage);
    const auto row = activityRow();
    const std::int64_t today = Time::getZeroTime(now) + (row ? parseDayWindow(row->open_time).start.secondOfDay() : 0);
    // At or after today's opening the next one is tomorrow's: opening at 72000 seconds into the
    // day and now at 80000 gives 72000 + 86400. Without a row the opening counts as midnight.
    view.next_start_time = today > now ? today : today + DAY;
    session.send(view);
}

void PeakCompetition::onView(Session& session, const CS_MELEE_1V1_VIEW&) {
    sendView(session);
}

// Finds the player's entry or makes it. Name, level, avatar and guild are taken once, at the first
// entry, and do not follow later changes; the session is renewed at each call. The session must
// have a character, which onEnter checks first.
PeakEntrant& PeakCompetition::entrantOf(Session& session) {
    const Character& character = *session.character;
    auto [found, isNew] = _entrants.try_emplace(character.id());
    PeakEntrant& entrant = found->second;
    if (isNew) {
        const PlayerBaseData& data = baseData(session);
        entrant.id = character.id();
        entrant.isPlayer = true;
        entrant.name = data.name;
        entrant.level = data.level;
        entrant.avatar = data.sex == GameConsts::SEX_WOMAN ? 2001 : 1001;
        const auto guild = _server.topic<Guilds>().store().guildOf(character.id());
        entrant.guild = guild ? guild->record.name : std::string();
        entrant.session = &session;
        // Who comes after the battle royale has begun only watches.
        entrant.status = _stage == PeakStages::ROYALE_PREPARE ? 1 : 0;
    }
    entrant.session = &session;
    return entrant;
}

void PeakCompetition::onEnter(Session& session, const CS_MELEE_1V1_PROMOTION_ENTER&) {
    if (!session.character) return;
    if (const auto refusal = entryRefusal(session)) return session.refuse(CS_MELEE_1V1_PROMOTION_ENTER::ID, *refusal);
    if (const auto refusal = wayInRefusal(_server, session, text::CannotWhileEscorting))
        return session.refuse(CS_MELEE_1V1_PROMOTION_ENTER::ID, *refusal);
    // The dead revive first, as at every other way in: the hall would stand him up whole for nothing.
    if (liesDead(_server, session)) return;
    // Where he fights he stays: his area of the battle royale, his ring, which he leaves only by giving its match up.
    if (_royale->isFighting(session) || _knockout->isInRing(session)) return;
    // Called for its effect alone: he is entered, or his entry gets this session, before he is
    // sent to a ring or the hall.
    entrantOf(session);
    // A match of his that waits takes him to its ring; else he waits in the hall, and one there already stays.
    if (_knockout->enter(session)) return;
    if (_server.topic<World>().copyOwnerOf(session) != std::string(HALL_OWNER)) toHall(session);
}

void PeakCompetition::onArrived(Session& session) {
    // One who comes back after a cut connection arrives on a new one, by which every stage reaches him from now on.
    const Ptr<PeakEntrant> entrant = session.character ? findIn(_entrants, session.character->id()) : nullptr;
    // Renewed before the royale and the knockout hear of the arrival, and before anything is sent
    // through the entry below.
    if (entrant) entrant->session = &session;
    _royale->arrived(session);
    _knockout->arrived(session);
    if (!entrant) return;
    const bool isInHall = _server.topic<World>().copyOwnerOf(session) == std::string(HALL_OWNER);
    // A battle royale result that waits is told in the hall, or wherever he is once the competition's maps are behind
    // him.
    if (isInHall || !isCompetitionMap(baseData(session).map_id)) _royale->sendDueResult(*entrant);
    if (_stage != PeakStages::OVER && isInHall) sendPrepareInfo(*entrant);
}

// Revives a dead player on the spot with full health; the living are left as they are. Health is
// kept both in the actor and in the base data, so both are set before the client is told.
void PeakCompetition::standUp(Session& session) {
    const auto actor = _server.topic<World>().actorOf(session);
    if (!actor || actor->isAlive()) return;
    actor->hp = baseData(session).hp = actor->maxHp;
    const auto [x, y] = actor->point();
    session.send(SC_PLAYER_RELIVE{x, y, actor->hp, 0});
}

// Where a fighter goes after his fight: back to the hall while the competition runs, home once it
// is over.
void PeakCompetition::fromAFight(Session& session) {
    if (_stage == PeakStages::OVER) return sendHome(session);
    toHall(session);
}

void PeakCompetition::toHall(Session& session) {
    standUp(session);
    World& world = _server.topic<World>();
    world.enterCopy(session, PREPARE_MAP, HALL_OWNER, world.entranceOf(PREPARE_MAP));
    // Peace is the hall's fixed mode; one coming from a ring or the royale may still carry
    // another.
    _server.topic<Players>().set(session, AttributeConsts::UPDATE_PK_MODE, GameConsts::PK_MODE_PEACE);
}

void PeakCompetition::sendHome(Session& session) {
    standUp(session);
    World& world = _server.topic<World>();
    // Leaving the copy is tried first. Only one who was in no copy, yet stands on a competition
    // map, is moved to the home map by hand; anyone elsewhere stays where he is.
    if (!world.leaveCopy(session) && isCompetitionMap(baseData(session).map_id))
        world.changeMap(session, World::HOME_MAP, world.entranceOf(World::HOME_MAP));
    _server.topic<Players>().set(session, AttributeConsts::UPDATE_PK_MODE, GameConsts::PK_MODE_PEACE);
}

// The entry must have a session, as both callers make sure. A challenge is open only in a
// preparing stage and with a status above 1, so an entrant with status 1 gets 0.
void PeakCompetition::sendPrepareInfo(PeakEntrant& entrant) {
    const auto start = windowStart();
    const int canChallenge = PeakStages::isPreparing(_stage) && entrant.status > 1 ? 1 : 0;
    entrant.session->send(SC_MELEE1V1_PREPARE_INFO{
        .stage = _stage,
        .exp = entrant.exp,
        .end_time = start.value_or(0) + PeakStages::endOf(_stage),
        .status = entrant.status,
        .can_challenge = canChallenge,
    });
}

// Every five seconds each entrant in the hall's copy gains 20 experience for each level he had at
// entry: level 80 gives 1600. Time spent in a ring, in the royale or elsewhere gives nothing.
void PeakCompetition::flowExperience() {
    if (_server.now() < _nextExpAt) return;
    _nextExpAt = _server.now() + EXP_EVERY;
    World& world = _server.topic<World>();
    for (auto& [id, entrant] : _entrants) {
        if (!entrant.session || world.copyOwnerOf(*entrant.session) != std::string(HALL_OWNER)) continue;
        // The trace shows what the hall has given, and the player has it.
        const std::int64_t gain = EXP_A_LEVEL * entrant.level;
        entrant.exp += gain;
        _server.topic<Players>().addExp(*entrant.session, gain);
        entrant.session->send(SC_MELEE1V1_PREPARE_EXP_UP{.exp = entrant.exp});
    }
}

// Enters up to count bots that are not yet in, so a second call adds more instead of filling up to
// a total. Fewer join when the bots run out.
void PeakCompetition::joinBots(int count) {
    const auto row = activityRow();
    int joined = 0;
    for (const auto& bot : _server.topic<Bots>().all()) {
        if (joined >= count) break;
        if (!bot || _entrants.contains(bot->id)) continue;
        const auto looks = bot->as<MapPlayerRecord>();
        PeakEntrant& entrant = _entrants[bot->id];
        entrant.id = bot->id;
        entrant.name = looks ? looks->name.value_or("") : "";
        // A bot enters at the competition's level at least, as a player must.
        entrant.level = std::max(looks ? looks->level : 1, row ? row->join_level : 1);
        entrant.avatar = looks ? looks->avatar : 1001;
        entrant.bot = bot;
        ++joined;
    }
}

void PeakCompetition::onRankView(Session& session, const CS_MELEE_1V1_RANK_VIEW&) {
    _royale->answerRankView(session);
}

void PeakCompetition::onReport(Session& session, const CS_MELEE_1V1_REPORT& request) {
    _royale->answerReport(session, request.area);
}

// Leaves one step at a time: a fighter gives up the royale or his match, one on a competition map
// outside the hall goes to the hall while the competition runs, and one in the hall goes home. The
// fights are asked first, since they handle their own leaving.
void PeakCompetition::onExit(Session& session, const CS_MELEE_1V1_EXIT&) {
    if (!session.character || !isCompetitionMap(baseData(session).map_id)) return;
    if (_royale->isFighting(session)) return _royale->quit(session);
    if (_knockout->leave(session)) return;
    // From the hall's map outside its copy into the copy while the competition runs.
    const bool isInHall = _server.topic<World>().copyOwnerOf(session) == std::string(HALL_OWNER);
    if (_stage != PeakStages::OVER && !isInHall) return toHall(session);
    sendHome(session);
}

void PeakCompetition::onKnockoutEnter(Session& session, const CS_MELEE_1V1_KNOCKOUT_ENTER&) {
    if (const auto refusal = wayInRefusal(_server, session, text::CannotWhileEscorting))
        return session.refuse(CS_MELEE_1V1_KNOCKOUT_ENTER::ID, *refusal);
    _knockout->enter(session);
}

void PeakCompetition::onKnockoutView(Session& session, const CS_MELEE_1V1_KNOCKOUT_VIEW&) {
    _knockout->answerView(session);
}

void PeakCompetition::onKnockoutReport(Session& session, const CS_MELEE_1V1_KNOCKOUT_REPORT& request) {
    int area = request.area;
    // Area 0 asks for the player's own: an entrant of area 3 sees 3, while one without an entry or
    // an area yet sees 1. Any other number is passed on as it came.
    if (area == 0 && session.character) {
        const auto entrant = _entrants.find(session.character->id());
        area = entrant == _entrants.end() ? 1 : std::max(entrant->second.area, 1);
    }
    _knockout->answerReport(session, area);
}

}  // namespace dev
